#include "framework/ui/panels/UIPanel.h"

#include "engine/tween/Tweens.h"

namespace pindra::framework {

Task<> UIPanel::Show() {
    if (CanvasGroup* const group = _parts.fadedGroup.Get()) {
        _fade.Kill();
        group->SetAlpha(0);
        group->SetInteractable(!_isShownUnasked);
        _fade = Tweens::To(*group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, _parts.fadeTime)
                    .InRealTime()
                    .OnComplete([group] { group->SetInteractable(true); });
    }
    _parts.content->SetActive(true);
    co_await NextFrame();
}

Task<> UIPanel::Hide() {
    _parts.content->SetActive(false);
    co_await NextFrame();
}

} // namespace pindra::framework
