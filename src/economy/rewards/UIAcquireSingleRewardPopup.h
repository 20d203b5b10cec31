#pragma once

#include "economy/rewards/RewardConfig.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

class UIAcquireSingleRewardPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        economy::RewardConfig RewardConfig;
        std::function<void()> ActionAcquireReward; // Grants it.
    };

    void SetData(const std::any& data) override;
};

} // namespace pindra::economy
