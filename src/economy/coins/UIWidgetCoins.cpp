/*
 * Shows the coin count, either at once on each change or counted up by a tween.
 */
#include "economy/coins/UIWidgetCoins.h"

#include "economy/coins/CoinsService.h"
#include "engine/tween/Tweens.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::economy {

void UIWidgetCoins::OnEnable() {
    // A count-up left from before would keep overwriting the present count.
    _countUp.Kill();
    _isAnimating = false;

    CoinsService& coins = ResolveService<CoinsService>();
    UpdateView(coins.Coins());
    coins.EventCoinsUpdated.Subscribe(WhileEnabled(), [this](int value) { UpdateView(value); });
}

void UIWidgetCoins::AnimateCounter(int from, int to, Seconds duration) {
    // Sets the flag and tests its old value in one step.
    if (std::exchange(_isAnimating, true))
        return;
    _countUp = Tweens::Value(*this, from, to, duration, [this](int value) { UpdateView(value); });
    _countUp.WithEase(Ease::Linear);
}

} // namespace pindra::economy
