/*
 * Keeps a slot's picture in step with its colour: each change is stored, then `Rebuild` redraws
 * from what is stored. `FullSlotReset` goes through the virtual `SetColorType`, so a
 * `ScrewSlotForTest` is unlocked by it but keeps its colour.
 */
#include "gameplay/canvas_views/ScrewSlot.h"

#include "engine/core/EnumNames.h"
#include "framework/logging/VosselLog.h"
#include "gameplay/core/GameEvent.h"

namespace pindra::gameplay {

void ScrewSlot::SetEnableState(bool isEnabled) {
    // Without a group the state is not stored either, so `Enabled` stays true.
    if (!_canvasGroup)
        return;
    _enabledState = isEnabled;
    _canvasGroup->SetAlpha(isEnabled ? 1 : 0);
    _canvasGroup->SetInteractable(isEnabled);
    _canvasGroup->SetBlocksRaycasts(isEnabled);
}

void ScrewSlot::FullSlotReset() {
    SetColorType(ColorType::None);
    _isLocked = false;
}

void ScrewSlot::Rebuild() {
    if (!_screwPicture)
        return;
    if (_type != ColorType::None)
        _screwPicture->SetTint(ColorCode(_type));
    _screwPicture->Object().SetActive(_type != ColorType::None);
}

void ScrewSlot::SetColorType(ColorType newColorType) {
    // Logged before the assignment, while `_type` is still the old colour.
    VosselLog::Log(fmt::format(">>> COLOR CHANGE: {} -> {} (object: {}) ", EnumName(_type), EnumName(newColorType),
                               Object().Name()));
    _type = newColorType;
    Rebuild();
}

void ScrewSlot::SetHeadType(ScrewType newScrewType) {
    _headType = newScrewType;
    Rebuild();
}

void ScrewSlotForTest::OnClick() {
    GameEvent::ScrewPress->Raise(*this);
}

} // namespace pindra::gameplay
