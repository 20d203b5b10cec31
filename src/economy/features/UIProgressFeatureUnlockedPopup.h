/*
 * Declares a popup that receives its content as a `std::any` and leaves its closing to the app.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"

#include <string>

namespace pindra::economy {

// Introduces a new mechanic. The flow that opened it closes it.
class UIProgressFeatureUnlockedPopup final : public Component, public IDataConsumer {
public:
    // The data has to hold exactly this type: `std::any_cast` converts nothing, so a pointer to it
    // or a feature's configuration entry would not match.
    struct UIContext {
        Sprite IconBig;
        std::string FeatureId;
    };

    struct Parts {
        Ref<UIButtonDelayedClick> buttonClose;
        Ref<Image> iconBig;
        Ref<Label> textHint;
    };

    explicit UIProgressFeatureUnlockedPopup(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;

    Parts _parts;
};

} // namespace pindra::economy
