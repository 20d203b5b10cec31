/*
 * Runs the flight of icons from a reward to its counter. Enable hides the icons and listens for
 * arrivals, EffectBeforeAddCurrency freezes the counter and starts the flight, and an arrival sets
 * the counter moving again.
 */
#include "economy/rewards/UIFlyInstancerWrapper.h"

#include "economy/coins/CoinsService.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::economy {

namespace {

constexpr Seconds CountUpTime = 0.8s;

} // namespace

void UIFlyInstancerWrapper::Enable() {
    _flyInstancer->Object().SetActive(false);
    _arrivals = _flyInstancer->Target().addScoreEvent.Subscribe([this] {
        DoBounce();
        PlayHaptic(VibrationPlaceId::CoinsBounce);
    });
    DoEnable();
}

void UIFlyInstancerWrapper::Disable() {
    _arrivals.End();
    DoDisable();
}

void UIFlyInstancerWrapper::EffectBeforeAddCurrency() {
    DoEffectBeforeAddCurrency();
    // The counter is held by the hook above before the icons set off.
    _flyInstancer->Object().SetActive(true);
}

void UIFlyInstancerWrapperCoins::DoBounce() {
    // The current total is read on arrival, with the grant already in it: 100 coins plus 10 count
    // from 100 to 110.
    _widgetCoins->AnimateCounter(_coinsBeforeAdd, ResolveService<CoinsService>().Coins(), CountUpTime);
}

void UIFlyInstancerWrapperCoins::DoEffectBeforeAddCurrency() {
    _coinsBeforeAdd = ResolveService<CoinsService>().Coins();
    _widgetCoins->SetEnabled(false);
}

} // namespace pindra::economy
