/*
 * Keeps the contents and state of one holding slot and draws them.
 */
#include "gameplay/holding/ScrewExtraHole.h"

#include "engine/tween/Tweens.h"

namespace pindra::gameplay {

void ScrewExtraHole::SetEnableState(bool isEnabled) {
    SceneObject& view = *_parts.view;
    // Only a closed slot pops up; each new layout enables the open ones again, which must not
    // restart their animation.
    if (isEnabled && !_enabledState) {
        _appearance.Kill();
        view.SetLocalScale(0);
        _appearance = Tweens::Scale(view, 1, 0.35s).WithEase(Ease::OutBack);
    }
    _enabledState = isEnabled;
    view.SetActive(isEnabled);
}

// Clears the screw and the lock, but leaves the slot enabled or disabled as it was.
void ScrewExtraHole::FullSlotReset() {
    _isScrew = false;
    _isLocked = false;
    _color = ColorType::None;
    _headType = ScrewType::Cross;
    Rebuild();
}

void ScrewExtraHole::Rebuild() {
    _parts.screw.SetVisual(_color, _headType);
    _parts.screw.root->SetActive(_isScrew);
}

} // namespace pindra::gameplay
