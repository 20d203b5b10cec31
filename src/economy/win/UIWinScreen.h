#pragma once

#include "economy/win/WinConfig.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

class UIWinScreen final : public Component, public IDataConsumer {
public:
    struct UIContext {
        int CompletedLevelNumber = 0;
        economy::WinConfig WinConfig;
        bool IsShowRouletteContent = false;
        std::string AdsPlacementRewardedMultiply;
        bool IsFreeMultiply = false;
    };

    void SetData(const std::any& data) override;
};

} // namespace pindra::economy
