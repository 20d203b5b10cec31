/*
 * Turns pointer events into a click that waits for an animation. `OnPointerUp` leaves a flag that
 * `OnPointerClick` uses up to request the click, so the release must arrive first;
 * `OnCompletePointerUp` then raises `OnClick`. All buttons share two counters, which `Recount`
 * keeps in step with each button's flags.
 */
#include "framework/ui/UIButtonDelayedClick.h"

#include "engine/tween/Tweens.h"

namespace pindra::framework {

void UIButtonDelayedClick::SetInteractable(bool isInteractable) {
    PlainButton().SetInteractable(isInteractable);
    ActionSetInteractable.Raise(isInteractable);
}

void UIButtonDelayedClick::OnCompletePointerUp() {
    const bool isClicking = std::exchange(_isClickRequested, false);
    // The request is cleared and counted out before the event, so handlers no longer find this
    // click pending.
    Recount();
    if (isClicking)
        OnClick.Raise();
}

void UIButtonDelayedClick::Recount() {
    const bool isInUse = _isPressed || _isClickRequested;
    // Compares with what was last counted, so repeated calls add nothing. A full click takes this
    // button's share from 0 to 1 on press, 0 on release, 1 on click and 0 when the animation ends.
    if (std::exchange(_isCountedInUse, isInUse) != isInUse)
        *InUseCount += isInUse ? 1 : -1;
    if (std::exchange(_isCountedPending, _isClickRequested) != _isClickRequested)
        *PendingClickCount += _isClickRequested ? 1 : -1;
}

void UIButtonDelayedClick::OnDisable() {
    _isPressed = _isPressReleased = false;
    _isClickRequested = false;
    // Gives back this button's share of the counters; a pending click left counted would make
    // every button refuse presses.
    Recount();
    DoReset();
}

void UIButtonDelayedClick::OnPointerDown(const PointerEvent&) {
    _isPressed = PlainButton().AcceptsInput() && !_isClickRequested && *PendingClickCount == 0;
    Recount();
    if (_isPressed)
        DoPointerDown();
}

// A button that was switched off under the finger still springs back.
void UIButtonDelayedClick::OnPointerUp(const PointerEvent&) {
    _isPressReleased = std::exchange(_isPressed, false);
    Recount();
    // While a click is pending, another release starts no new animation, which would put that
    // click off.
    if (_isPressReleased || (PlainButton().AcceptsInput() && !_isClickRequested))
        DoPointerUp();
}

void UIButtonDelayedClick::OnPointerClick(const PointerEvent&) {
    if (std::exchange(_isPressReleased, false) && PlainButton().AcceptsInput())
        _isClickRequested = true;
    Recount();
}

void UIButtonScalable::DoPointerDown() {
    ScaleTo(_minScale, Ease::OutSine);
}

void UIButtonScalable::DoPointerUp() {
    ScaleTo(1, Ease::OutBack).OnComplete([this] { OnCompletePointerUp(); });
}

void UIButtonScalable::DoReset() {
    std::exchange(_tween, {}).Kill();
    // A stopped tween leaves the scale wherever it was, so rest is set outright.
    Object().SetLocalScale(1);
}

Tween UIButtonScalable::ScaleTo(float scale, Ease ease) {
    _tween.Kill();
    _tween = Tweens::Scale(Object(), scale, _duration).WithEase(ease).InRealTime().OwnedBy(*this);
    return _tween;
}

} // namespace pindra::framework
