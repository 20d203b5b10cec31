#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

// Introduces a new mechanic. The flow that opened it closes it.
class UIProgressFeatureUnlockedPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        Sprite IconBig;
    };

    struct Parts {
        Ref<UIButtonDelayedClick> buttonClose;
        Ref<Image> iconBig;
    };

    explicit UIProgressFeatureUnlockedPopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;

    Parts _parts;
};

} // namespace pindra::economy
