#pragma once

#include "engine/core/RunLocal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/Basics.h"

namespace pindra::framework {

// Reports a click only once its release animation has ended, so that the player sees the button spring back before
// the screen changes. It stands beside a plain `Button`, whose interactable flag gates it. Hiding it drops a click
// that is still pending. One click is pending at a time: a tap on another button while one springs back is dropped,
// so that two quick taps never open two things at once. A click ends a press that the button took: one that it
// turned down, because it did not answer yet or another click was pending, clicks nothing however long it is held.
class UIButtonDelayedClick : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler {
public:
    Event<> OnClick;
    Event<bool> ActionSetInteractable;

    bool IsInteractable() const { return PlainButton().IsInteractable(); }
    void SetInteractable(bool isInteractable);

    // Whether some button is under the finger or springing back to click, so that what would open over it can wait.
    static bool IsAnyInUse() { return *InUseCount > 0; }

protected:
    // A subclass calls it when its release animation ends.
    void OnCompletePointerUp();

private:
    virtual void DoPointerDown() = 0;
    virtual void DoPointerUp() = 0;

    // Stops the animation and goes back to rest.
    virtual void DoReset() = 0;

    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    Button& PlainButton() const { return Object().RequireComponent<Button>(); }

    // After every change of the two flags below.
    void Recount();

    static inline RunLocal<int> InUseCount;
    static inline RunLocal<int> PendingClickCount;

    bool _isPressed = false;
    bool _isPressReleased = false; // The press that just ended was taken, so the click that follows counts.
    bool _isClickRequested = false;
    bool _isCountedInUse = false;
    bool _isCountedPending = false;
};

// Shrinks under the finger.
class UIButtonScalable final : public UIButtonDelayedClick {
public:
    explicit UIButtonScalable(float minScale = 0.9f, Seconds duration = 0.15s)
        : _minScale(minScale), _duration(duration) {}

private:
    void DoPointerDown() override;
    void DoPointerUp() override;
    void DoReset() override;
    Tween ScaleTo(float scale, Ease ease);

    float _minScale;
    Seconds _duration;
    Tween _tween;
};

} // namespace pindra::framework
