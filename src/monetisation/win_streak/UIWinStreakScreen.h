#pragma once

#include "economy/rewards/RewardConfig.h"
#include "framework/ui/panels/IPanel.h"
#include "monetisation/win_streak/WinStreakActivation.h"

namespace pindra::monetisation {

class UIWinStreakScreen final : public Component, public IDataConsumer {
public:
    struct UIContext {
        WinStreakActivation::ActivationState CurrentActivationState = WinStreakActivation::ActivationState::None;
        bool IsUserJoined = false;
        int CurrentScore = 0;
        int LastSeenScore = 0;
        int BestScore = 0;
        std::vector<economy::RewardConfig> Rewards;
        int HeldOccasionsCount = 0;
        bool IsHandleWinStreakEventsAndCalls = false; // False for a preview.
    };

    void SetData(const std::any& data) override;
};

} // namespace pindra::monetisation
