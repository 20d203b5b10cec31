/*
 * Brings in and takes away the views of the meta screen, with one controller for each state. A
 * switch awaits the old controller's `CoExit` and then the new one's `CoEnter`, each told the
 * other's state so that views the two share can stay up. The helpers scale objects between 0 and 1
 * and switch them off at the end of a hide. A switch can be stopped at a wait, so exits and
 * `PrepareViews` also put back what an unfinished entrance has changed.
 */
#include "meta/screen/UIMetaLocationStateController.h"

#include "engine/tween/Tweens.h"

namespace pindra::meta {

namespace {

using enum UIMetaLocationState;

constexpr Seconds DurationDefaultShow = 0.2s;
constexpr Seconds DurationDefaultHide = 0.1s;
constexpr Seconds DelayToShowBuildingCounter = 0.25s;

// Time for the last piece to land and the location to spin.
constexpr Seconds DurationCompletedLocation = 1.65s;

// The play button takes the place of the build button, where the finger still is.
constexpr Seconds DelayAfterCurrencyRanOut = 1s;

// Ends any tween on the target first, since an earlier hide would otherwise switch the object off
// when it completes. The scale restarts from 0 even for an object that is already up.
void ShowTransform(SceneObject& target, Seconds delay = 0s) {
    Tweens::Kill(target);
    target.SetActive(true);
    target.SetLocalScale(0);
    Tweens::Scale(target, 1, DurationDefaultShow).WithEase(Ease::OutBack).WithDelay(delay);
}

// The object stays active until the tween completes, so the callback needs the target to live that
// long. A show that begins before then kills the hide.
void HideTransform(SceneObject& target, Seconds duration = DurationDefaultHide) {
    Tweens::Kill(target);
    target.SetLocalScale(1);
    Tweens::Scale(target, 0, duration).WithEase(Ease::InSine).OnComplete([&target] { target.SetActive(false); });
}

void HideAtOnce(std::initializer_list<Ref<SceneObject>> targets) {
    for (const Ref<SceneObject>& target : targets) {
        Tweens::Kill(*target);
        target->SetActive(false);
    }
}

// A counter that is already active is left alone, so it does not grow in again between the two
// active states that share it. From `None` it appears with the rest, otherwise 0.25 seconds later.
void ShowCounter(SceneObject& counter, UIMetaLocationState previousState) {
    if (!counter.IsActiveSelf())
        ShowTransform(counter, previousState == None ? 0s : DelayToShowBuildingCounter);
}

// A button takes taps only once it has grown in.
Task<> ShowButton(Ref<UIButtonDelayedClick> button) {
    button->SetInteractable(false);
    ShowTransform(button->Object());
    co_await Delay(DurationDefaultShow);
    button->SetInteractable(true);
}

// Taps stop counting before the button shrinks, and the task lasts as long as the tween, so the
// next state enters once the old button is out of view.
Task<> HideButton(Ref<UIButtonDelayedClick> button, Seconds duration = DurationDefaultHide) {
    button->SetInteractable(false);
    HideTransform(button->Object(), duration);
    co_await Delay(duration);
}

// Ties a controller to its state by a template argument, so that the lookup by `State` needs no
// stored field.
template <UIMetaLocationState Served>
class ControllerOf : public UIMetaLocationStateController {
public:
    using UIMetaLocationStateController::UIMetaLocationStateController;

    UIMetaLocationState State() const final { return Served; }
};

class UIStateControllerNone final : public ControllerOf<None> {
public:
    using ControllerOf::ControllerOf;

    void PrepareViews() override {}
    Task<> CoEnter(UIMetaLocationState, UILocationViewData) override { co_await NextFrame(); }
    Task<> CoExit(UIMetaLocationState) override { co_await NextFrame(); }
};

class UIStateControllerActiveHasCurrency final : public ControllerOf<ActiveHasCurrency> {
public:
    using ControllerOf::ControllerOf;

    void PrepareViews() override {
        HideAtOnce({Views().spendCurrencyHolder, Views().textTipSpendCurrency, Views().buildingCounter,
                    Views().tutorialHolder});
    }

    Task<> CoEnter(UIMetaLocationState previousState, UILocationViewData) override {
        Views().tutorialHolder->SetActive(true);
        ShowTransform(*Views().spendCurrencyHolder);
        ShowTransform(*Views().textTipSpendCurrency);
        ShowCounter(*Views().buildingCounter, previousState);
        co_await Delay(DurationDefaultShow);
    }

    Task<> CoExit(UIMetaLocationState nextState) override {
        Views().tutorialHolder->SetActive(false);
        HideTransform(*Views().spendCurrencyHolder);
        HideTransform(*Views().textTipSpendCurrency);
        // `ActiveNoCurrency` shows the same counter, so it stays up for that state, and for others
        // it goes without a tween.
        if (nextState != ActiveNoCurrency)
            HideAtOnce({Views().buildingCounter});
        co_await Delay(DurationDefaultHide);
    }
};

// Also serves the last location once it is complete, when there is nothing left to unlock.
class UIStateControllerActiveNoCurrency final : public ControllerOf<ActiveNoCurrency> {
public:
    using ControllerOf::ControllerOf;

    void PrepareViews() override {
        HideAtOnce({Views().buttonStartLevel->Object(), Views().textTipStartLevel, Views().buildingCounter});
    }

    // The view data comes by value, as it is read again after the waits.
    Task<> CoEnter(UIMetaLocationState previousState, UILocationViewData viewData) override {
        const bool isLastCompletedLocation = viewData.IsActiveCompletedLocation && viewData.IsLastLocation;
        if (isLastCompletedLocation && previousState != None)
            HideTransform(*Views().buildingCounter);

        // Coming straight from spending, the play button is held back: 1.65 seconds with the
        // navigation hidden when the last location is complete, otherwise 1 second with it shown.
        if (previousState == ActiveHasCurrency) {
            Views().contentNavigationButtons->SetActive(!isLastCompletedLocation);
            co_await Delay(isLastCompletedLocation ? DurationCompletedLocation : DelayAfterCurrencyRanOut);
            Views().contentNavigationButtons->SetActive(true);
        }

        if (viewData.IsShowTipKeepPlaying)
            ShowTransform(*Views().textTipStartLevel);
        if (!isLastCompletedLocation)
            ShowCounter(*Views().buildingCounter, previousState);
        co_await ShowButton(Views().buttonStartLevel);
    }

    Task<> CoExit(UIMetaLocationState nextState) override {
        // The build button comes up in the same place, so the play button goes with no wait, and
        // the counter stays for the next state.
        const Seconds duration = nextState == ActiveHasCurrency ? 0s : DurationDefaultHide;
        // Needed when the switch was stopped during the wait in `CoEnter`, which would leave the
        // navigation hidden.
        Views().contentNavigationButtons->SetActive(true);
        HideTransform(*Views().textTipStartLevel, duration);
        if (nextState != ActiveHasCurrency)
            HideAtOnce({Views().buildingCounter});
        co_await HideButton(Views().buttonStartLevel, duration);
    }
};

class UIStateControllerInactiveUnlocked final : public ControllerOf<InactiveUnlocked> {
public:
    using ControllerOf::ControllerOf;

    void PrepareViews() override { HideAtOnce({Views().buttonBackToActiveLocation->Object()}); }

    Task<> CoEnter(UIMetaLocationState, UILocationViewData) override {
        return ShowButton(Views().buttonBackToActiveLocation);
    }

    Task<> CoExit(UIMetaLocationState) override { return HideButton(Views().buttonBackToActiveLocation); }
};

class UIStateControllerInactiveLocked final : public ControllerOf<InactiveLocked> {
public:
    using ControllerOf::ControllerOf;

    void PrepareViews() override {
        HideAtOnce({Views().buttonBackToActiveLocation->Object(), Views().iconLock, Views().textLockedLocationTip,
                    Views().textComingSoon});
    }

    Task<> CoEnter(UIMetaLocationState, UILocationViewData viewData) override {
        ShowTransform(*Views().iconLock);
        ShowTransform(viewData.IsLockedLocationComingSoon ? *Views().textComingSoon : *Views().textLockedLocationTip);
        co_await ShowButton(Views().buttonBackToActiveLocation);
    }

    Task<> CoExit(UIMetaLocationState) override {
        // Hides both texts without asking which one was shown; a tween on an inactive one goes
        // unseen.
        for (const Ref<SceneObject>& shown : {Views().iconLock, Views().textComingSoon, Views().textLockedLocationTip})
            HideTransform(*shown);
        co_await HideButton(Views().buttonBackToActiveLocation);
    }
};

class UIStateControllerActiveCompleted final : public ControllerOf<ActiveCompleted> {
public:
    using ControllerOf::ControllerOf;

    void PrepareViews() override {
        HideAtOnce({Views().buttonUnlockNextLocation->Object()});
        Views().contentNavigationButtons->SetActive(true);
    }

    Task<> CoEnter(UIMetaLocationState previousState, UILocationViewData) override {
        // The navigation stays hidden for the whole state, leaving the unlock button as the way
        // on. Straight after the last piece that button waits 1.65 seconds, and from other states
        // it grows in at once.
        Views().contentNavigationButtons->SetActive(false);
        if (previousState == ActiveHasCurrency)
            co_await Delay(DurationCompletedLocation);
        co_await ShowButton(Views().buttonUnlockNextLocation);
    }

    Task<> CoExit(UIMetaLocationState) override {
        Views().contentNavigationButtons->SetActive(true);
        co_await HideButton(Views().buttonUnlockNextLocation);
    }
};

} // namespace

// The order is free, as the screen searches by state, but a new state needs its controller here or
// that search finds nothing.
std::vector<std::unique_ptr<UIMetaLocationStateController>>
UIMetaLocationStateController::CreateAll(const UIMetaLocationViews& views) {
    std::vector<std::unique_ptr<UIMetaLocationStateController>> controllers;
    controllers.push_back(std::make_unique<UIStateControllerNone>(views));
    controllers.push_back(std::make_unique<UIStateControllerActiveHasCurrency>(views));
    controllers.push_back(std::make_unique<UIStateControllerActiveNoCurrency>(views));
    controllers.push_back(std::make_unique<UIStateControllerInactiveUnlocked>(views));
    controllers.push_back(std::make_unique<UIStateControllerInactiveLocked>(views));
    controllers.push_back(std::make_unique<UIStateControllerActiveCompleted>(views));
    return controllers;
}

// These depend on the view data alone, so any controller can set them, even in the middle of a
// switch.
void UIMetaLocationStateController::UpdateStaticViews(const UILocationViewData& viewData) const {
    _views.textLocationTitle->SetText(viewData.LocationTitle);
    _views.titleUnderlayLocked->SetActive(viewData.IsLocationLocked);
    _views.buttonLocationPrevious->Object().SetActive(viewData.IsPreviousLocationEnabled);
    _views.buttonLocationNext->Object().SetActive(viewData.IsNextLocationEnabled);
}

void UIMetaLocationStateController::SetNavigationButtonsInteractable(bool isInteractable) const {
    _views.buttonLocationPrevious->SetInteractable(isInteractable);
    _views.buttonLocationNext->SetInteractable(isInteractable);
}

} // namespace pindra::meta
