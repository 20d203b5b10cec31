#pragma once

#include "economy/main_screen/UIBottomPanelConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::economy {

// Gives the tabs their icons and captions: its own, unless the economy's configuration overrides them.
class UIWidgetBottomIcons final : public Component {
public:
    struct ImageAndText {
        void Setup(const UIIconConfig& iconConfig) const;

        Ref<Image> image;
        Ref<Label> text;
    };

    struct Parts {
        ImageAndText iconStore;
        ImageAndText iconMain;
        ImageAndText iconMeta;
        UIBottomPanelConfig defaultConfig;
    };

    explicit UIWidgetBottomIcons(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnCreate() override { AsyncSetup().Forget(); }
    Task<> AsyncSetup();

    Parts _parts;
};

} // namespace pindra::economy
