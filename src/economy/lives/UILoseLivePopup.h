#pragma once

#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

class UILoseLivePopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        bool IsRequestRestart = false;
        std::function<void()> ActionOnClickedClose; // In place of the usual close.
        std::string SourcePopupName;                // Where the player came from. Empty for a restart.
    };

    void SetData(const std::any& data) override;
};

} // namespace pindra::economy
