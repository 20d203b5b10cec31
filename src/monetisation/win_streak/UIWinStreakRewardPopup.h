#pragma once

#include "economy/rewards/RewardConfig.h"
#include "economy/rewards/UIFlyInstancerWrapper.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"
#include "monetisation/store/UIStorePrize.h"

namespace pindra::monetisation {

// The reward of one milestone of the streak, whole: its coins and each of its boosters. It is paid as the coins take
// off towards the counter, or at once when it has none, and at the latest as the popup goes, so that a reward that
// showed is paid. The flow that opened it closes it once the player has collected it.
class UIWinStreakRewardPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        int MilestoneScore = 0;
        economy::RewardConfig Reward;
        std::function<void()> ActionAcquireReward; // Grants it.
    };

    struct Parts {
        Ref<Label> textScore;
        Ref<Label> textWins;
        Ref<UIStorePrize> rewardCoins;
        std::vector<Ref<UIStorePrize>> rewardBoosters;
        Ref<economy::UIFlyInstancerWrapper> flyInstancerCoins;
        Ref<UIButtonDelayedClick> buttonCollect;
    };

    explicit UIWinStreakRewardPopup(Parts parts) : _parts(std::move(parts)) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Task<> CoAnimate(int shown);
    void Acquire();

    Parts _parts;
    std::function<void()> _acquire; // Until it has been called.
    int _shownCount = 0;
};

} // namespace pindra::monetisation
