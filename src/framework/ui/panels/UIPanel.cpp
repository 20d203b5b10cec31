/*
 * Fades a panel in and switches it off without a fade. Taps are turned back on by either the end
 * of the fade or a delayed call.
 */
#include "framework/ui/panels/UIPanel.h"

#include "engine/async/Wait.h"
#include "engine/tween/Tweens.h"

namespace pindra::framework {

Task<> UIPanel::Show() {
    if (CanvasGroup* const group = _parts.fadedGroup.Get()) {
        // A delayed call left running would turn taps on in the middle of the fade.
        _pageComingIn.Stop();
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

void UIPanel::TakeNoTapFor(Seconds duration) {
    CanvasGroup* const group = _parts.fadedGroup.Get();
    if (!group || !IsShown())
        return;
    // The latest call counts: 0.3 s asked at 0 s and again at 0.2 s lasts until 0.5 s.
    _pageComingIn.Stop();
    group->SetInteractable(false);
    _pageComingIn = CallAfter(RealDelay(duration), WhileEnabled(), [group] { group->SetInteractable(true); });
}

Task<> UIPanel::Hide() {
    _parts.content->SetActive(false);
    co_await NextFrame();
}

} // namespace pindra::framework
