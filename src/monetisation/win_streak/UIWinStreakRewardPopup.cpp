/*
 * Keeps the context's grant action in one slot, which the delayed coin flight, the next context
 * and the disabling of the popup each empty through Acquire(), so whichever comes first pays and
 * the others find nothing. The collect button does not touch that slot; it only calls the app.
 */
#include "monetisation/win_streak/UIWinStreakRewardPopup.h"

#include "economy/app/EconomicsApp.h"
#include "engine/assets/Localization.h"

namespace pindra::monetisation {

void UIWinStreakRewardPopup::OnEnable() {
    _parts.flyInstancerCoins->Enable();
    _parts.buttonCollect->OnClick.Subscribe(WhileEnabled(),
                                            [] { ResolveService<economy::EconomicsApp>().WinStreakRewardCollect(); });
}

void UIWinStreakRewardPopup::OnDisable() {
    Acquire();
    _parts.flyInstancerCoins->Disable();
}

void UIWinStreakRewardPopup::SetData(const std::any& data) {
    const auto* const context = std::any_cast<UIContext>(&data);
    if (!context)
        return;

    Acquire(); // What the last context showed.
    _acquire = context->ActionAcquireReward;
    _parts.textScore->SetNumber(context->MilestoneScore);
    _parts.textWins->SetText(Localization::Format("streak.reward.text", context->MilestoneScore));
    const std::optional<int> coins = context->Reward.TryGetCoins();
    _parts.rewardCoins->Show(coins.has_value());
    if (coins)
        _parts.rewardCoins->SetupAsCoins(*coins);
    UIStorePrize::ShowBoosters(_parts.rewardBoosters, context->Reward.Boosters);

    if (coins)
        CoAnimate(++_shownCount).Forget();
    else
        Acquire();
}

Task<> UIWinStreakRewardPopup::CoAnimate(int shown) {
    co_await Delay(economy::RewardShownBeforeFlight);
    // A newer context has raised the count, and its reward must wait for its own flight. The slot
    // may also have been emptied during the delay.
    if (shown != _shownCount || !_acquire)
        co_return;
    _parts.flyInstancerCoins->EffectBeforeAddCurrency();
    Acquire();
}

void UIWinStreakRewardPopup::Acquire() {
    // Emptied before the call, so an action that comes back here does not run twice.
    if (const std::function<void()> acquire = std::exchange(_acquire, {}))
        acquire();
}

} // namespace pindra::monetisation
