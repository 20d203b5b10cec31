/*
 * Sets the icon and caption of each tab once, after the economy's service has been registered.
 */
#include "economy/main_screen/UIWidgetBottomIcons.h"

#include "economy/app/EconomicsApp.h"

namespace pindra::economy {

void UIWidgetBottomIcons::ImageAndText::Setup(const UIIconConfig& iconConfig) const {
    image->SetSprite(iconConfig.Icon);
    text->SetText(iconConfig.LocalizedText.Text());
}

Task<> UIWidgetBottomIcons::AsyncSetup() {
    co_await WaitUntil(IsServiceRegistered<EconomicsApp>);

    const auto choose = [this](UIIconConfig UIBottomPanelConfig::* tab) -> const UIIconConfig& {
        // The choice is made for each tab separately, and for icon and caption together: an
        // override that sets only an icon does not get the default caption.
        const UIIconConfig& configured = EconomicsConfig::Current().UIBottomPanelConfig.*tab;
        return configured.IsOverride ? configured : _parts.defaultConfig.*tab;
    };
    _parts.iconStore.Setup(choose(&UIBottomPanelConfig::IconStore));
    _parts.iconMain.Setup(choose(&UIBottomPanelConfig::IconMain));
    _parts.iconMeta.Setup(choose(&UIBottomPanelConfig::IconMeta));
}

} // namespace pindra::economy
