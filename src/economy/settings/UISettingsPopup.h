/*
 * Declares the settings popup and the button that leads to it. The popup gets its scene objects
 * once, through the constructor, and its context at each SetData call. The context says whether
 * the home part is shown and what else to run when home is clicked.
 */
#pragma once

#include "framework/ui/UIButtonDelayedClick.h"
#include "framework/ui/panels/IPanel.h"

namespace pindra::economy {

class UISettingsPopup final : public Component, public IDataConsumer {
public:
    struct UIContext {
        bool IsShowHomeButton = false;
        std::function<void()> OnClickedHomeButton; // May be empty.
    };

    struct Parts {
        Ref<SceneObject> buttonsContent; // Shown only when there is a consent form.
        Ref<UIButtonDelayedClick> buttonRestorePurchases;
        Ref<UIButtonDelayedClick> buttonPrivacySettings;
        Ref<Button> buttonPrivacyPolicyLink;
        Ref<Button> buttonTermsOfUseLink;
        Ref<SceneObject> homeContent;
        Ref<UIButtonDelayedClick> buttonHome;
    };

    explicit UISettingsPopup(const Parts& parts) : _parts(parts) {}

    // Being constexpr, the answer is fixed at build time and is the same on every platform.
    static constexpr bool IsRestorePurchasesAvailable() { return false; }

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void OnClickedHome() const;

    Parts _parts;
    // Until SetData accepts a context this holds the defaults, with no callback, so a home click
    // then just starts the exit.
    UIContext _cachedUIContext;
};

// The main screen's way to the popup.
class UIWidgetOpenSettingPopupFromHome final : public Component {
public:
    explicit UIWidgetOpenSettingPopupFromHome(Ref<UIButtonDelayedClick> buttonSettings)
        : _buttonSettings(buttonSettings) {}

private:
    void OnEnable() override;

    Ref<UIButtonDelayedClick> _buttonSettings;
};

} // namespace pindra::economy
