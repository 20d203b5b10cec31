#pragma once

#include "economy/lose/LosePopupContext.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

class UILosePopup final : public Component, public IDataConsumer {
public:
    using UIContext = LosePopupContext;

    void SetData(const std::any& data) override;
};

} // namespace pindra::economy
