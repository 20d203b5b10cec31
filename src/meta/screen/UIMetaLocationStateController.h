#pragma once

// The meta screen has one layout of buttons for each state, and a controller that brings it in and takes it away.

#include "engine/ui/Label.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "meta/service/UILocationViewData.h"

#include <memory>

namespace pindra::meta {

enum class UIMetaLocationState {
    None,
    ActiveHasCurrency,
    ActiveNoCurrency,
    InactiveUnlocked,
    InactiveLocked,
    ActiveCompleted,
};

// What the states show and hide.
struct UIMetaLocationViews {
    Ref<Label> textLocationTitle;
    Ref<SceneObject> titleUnderlayLocked;
    Ref<Button> buttonLocationPrevious;
    Ref<Button> buttonLocationNext;
    Ref<SceneObject> contentNavigationButtons;

    Ref<UIButtonDelayedClick> buttonStartLevel;
    Ref<SceneObject> textTipStartLevel;
    Ref<SceneObject> spendCurrencyHolder;
    Ref<SceneObject> textTipSpendCurrency;
    Ref<SceneObject> tutorialHolder;
    Ref<SceneObject> buildingCounter;

    Ref<UIButtonDelayedClick> buttonBackToActiveLocation;
    Ref<UIButtonDelayedClick> buttonUnlockNextLocation;
    Ref<SceneObject> iconLock;
    Ref<SceneObject> textLockedLocationTip;
    Ref<SceneObject> textComingSoon;
};

class UIMetaLocationStateController : public Trackable {
public:
    // One for each state. They refer to `views`, which must outlive them.
    static std::vector<std::unique_ptr<UIMetaLocationStateController>> CreateAll(const UIMetaLocationViews& views);

    explicit UIMetaLocationStateController(const UIMetaLocationViews& views) : _views(views) {}

    virtual UIMetaLocationState State() const = 0;

    // Puts its objects as they are before it has entered.
    virtual void PrepareViews() = 0;

    virtual Task<> CoEnter(UIMetaLocationState previousState, UILocationViewData viewData) = 0;
    virtual Task<> CoExit(UIMetaLocationState nextState) = 0;

    // The title and the arrows, which all states share.
    void UpdateStaticViews(const UILocationViewData& viewData) const;
    void SetNavigationButtonsInteractable(bool isInteractable) const;

protected:
    const UIMetaLocationViews& Views() const { return _views; }

private:
    const UIMetaLocationViews& _views;
};

} // namespace pindra::meta
