#pragma once

#include "framework/ui/panels/IPanel.h"

namespace pindra::monetisation {

class UILoseWinStreakProgressPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        bool IsRequestRestart = false;
        std::function<void()> ActionOnClickedClose;
        std::function<void()> ActionOnClickedConfirm;
    };

    void SetData(const std::any& data) override;
};

} // namespace pindra::monetisation
