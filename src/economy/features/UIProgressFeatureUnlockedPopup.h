#pragma once

#include "engine/render/Sprite.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

class UIProgressFeatureUnlockedPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        Sprite IconBig;
    };

    void SetData(const std::any& data) override;
};

} // namespace pindra::economy
