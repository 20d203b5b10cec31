#pragma once

#include "economy/coins/UIWidgetCoins.h"
#include "economy/lives/UIWidgetLives.h"
#include "meta/fly/FlyInstancer.h"

namespace pindra::economy {

// How long a reward card shows what it gives before the reward flies off it, so that the player sees what flies.
inline constexpr Seconds RewardShownBeforeFlight = 0.65s;

// Ties a burst of icons to a counter. The reward is granted as the icons leave, and the counter keeps its old value
// until the first of them arrives.
class UIFlyInstancerWrapper : public Component {
public:
    // Its owner calls these as it is shown and hidden, whether or not the wrapper's own object shows.
    void Enable();
    void Disable();

    void EffectBeforeAddCurrency();

protected:
    // The instancer flies when its object is shown.
    explicit UIFlyInstancerWrapper(Ref<meta::FlyInstancer> flyInstancer) : _flyInstancer(flyInstancer) {}

private:
    virtual void DoEnable() {}
    virtual void DoDisable() {}
    virtual void DoBounce() {}
    virtual void DoEffectBeforeAddCurrency() {}

    Ref<meta::FlyInstancer> _flyInstancer;
    Subscription _arrivals;
};

class UIFlyInstancerWrapperCoins final : public UIFlyInstancerWrapper {
public:
    UIFlyInstancerWrapperCoins(Ref<meta::FlyInstancer> flyInstancer, Ref<UIWidgetCoins> widgetCoins)
        : UIFlyInstancerWrapper(flyInstancer), _widgetCoins(widgetCoins) {}

private:
    void DoEnable() override { _widgetCoins->SetEnabled(true); }
    void DoBounce() override;
    void DoEffectBeforeAddCurrency() override;

    Ref<UIWidgetCoins> _widgetCoins;
    int _coinsBeforeAdd = 0;
};

class UIFlyInstancerWrapperLives final : public UIFlyInstancerWrapper {
public:
    UIFlyInstancerWrapperLives(Ref<meta::FlyInstancer> flyInstancer, Ref<UIWidgetLives> widgetLives)
        : UIFlyInstancerWrapper(flyInstancer), _widgetLives(widgetLives) {}

private:
    void DoEnable() override { _widgetLives->SetEnabled(true); }
    void DoBounce() override { _widgetLives->SetEnabled(true); }
    void DoEffectBeforeAddCurrency() override { _widgetLives->SetEnabled(false); }

    Ref<UIWidgetLives> _widgetLives;
};

} // namespace pindra::economy
