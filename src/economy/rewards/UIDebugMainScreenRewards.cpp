/*
 * Offers three debug buttons that open the single-reward popup with coins, infinite lives or a
 * booster. Each builds a small reward and starts a task that opens the popup, waits for the usual
 * display time and closes it. The popup itself calls the grant.
 */
#include "economy/rewards/UIDebugMainScreenRewards.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/rewards/UIAcquireSingleRewardPopup.h"
#include "framework/ui/UI.h"

namespace pindra::economy {

namespace {

Task<> AsyncShowSingleReward(RewardConfig reward) {
    // The callback holds its own copy of the reward, so it does not depend on this task still
    // running.
    UI::Instance()->OpenPopup(PopupName::AcquireSingleRewardPopup,
                              UIAcquireSingleRewardPopup::UIContext{reward, [reward] { reward.Acquire(""); }});
    co_await Delay(EconomicsApp::InterRewardShowDuration);
    UI::Instance()->ClosePopup(PopupName::AcquireSingleRewardPopup);
}

} // namespace

void UIDebugMainScreenRewards::Build(DebugSheet sheet) {
    // The buttons keep copies of this lambda after Build returns, and through it a pointer to the
    // panel.
    const auto show = [this](RewardConfig reward) { AsyncShowSingleReward(std::move(reward)).Start(*this); };
    const DebugSheet row = sheet.AddRow();
    row.AddButton("ShowSingleRewardPopupCoins", "Coins", [show] { show({.CoinsCount = 10}); });
    row.AddButton("ShowSingleRewardPopupLives", "Lives", [show] { show({.LivesInfinityInSec = 60}); });
    row.AddButton("ShowSingleRewardPopupBooster", "Booster", [show] {
        // The first configured booster serves as the sample; with an empty list the button does
        // nothing.
        if (const auto& boosters = EconomicsConfig::Current().BoostersConfig.BoostersList; !boosters.empty())
            show({.Boosters = {{boosters.front().BoosterId, 5}}});
    });
}

} // namespace pindra::economy
