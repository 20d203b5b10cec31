/*
 * Runs the settings popup and the main screen button that opens it. SetData stores the opener's
 * context and decides whether the home part shows, while OnEnable sets the other buttons'
 * visibility and connects the clicks. The click handlers last only while the component is enabled,
 * so reopening does not stack them.
 */
#include "economy/settings/UISettingsPopup.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "framework/ui/IHapticsPlayer.h"
#include "monetisation/store/StoreService.h"
#include "sdk/wrapper/VosselWrapper.h"

namespace pindra::economy {

namespace VosselWrapper = sdk::VosselWrapper;

void UISettingsPopup::SetData(const std::any& data) {
    if (const auto* const context = std::any_cast<UIContext>(&data)) {
        // A copy is kept because the home click comes long after this call, when the caller's data
        // may be gone.
        _cachedUIContext = *context;
        _parts.homeContent->SetActive(context->IsShowHomeButton);
    }
}

void UISettingsPopup::OnEnable() {
    const bool hasConsentForm = VosselWrapper::IsConsentFormAvailable();
    // The availability check is a constant false, so this hides the button at every opening.
    _parts.buttonRestorePurchases->Object().SetActive(IsRestorePurchasesAvailable());
    _parts.buttonPrivacySettings->Object().SetActive(hasConsentForm);
    _parts.buttonsContent->SetActive(hasConsentForm);

    _parts.buttonRestorePurchases->OnClick.Subscribe(
        WhileEnabled(), [] { ResolveService<monetisation::StoreService>().RestorePurchases(); });
    _parts.buttonPrivacySettings->OnClick.Subscribe(WhileEnabled(), VosselWrapper::ShowUpdateConsentForm);
    _parts.buttonPrivacyPolicyLink->Clicked.Subscribe(WhileEnabled(), VosselWrapper::ShowPrivacyPolicy);
    _parts.buttonTermsOfUseLink->Clicked.Subscribe(WhileEnabled(), VosselWrapper::ShowTermsOfUse);
    _parts.buttonHome->OnClick.Subscribe(WhileEnabled(), [this] { OnClickedHome(); });
}

void UISettingsPopup::OnClickedHome() const {
    PlayHaptic(VibrationPlaceId::ClickedEnterMainScreen);
    // The exit is started but not awaited, so the callback below can run before it has finished.
    ResolveService<EconomicsApp>().AsyncGameTryExit().Forget();
    // Calling an empty std::function would throw, and the context may come without a callback.
    if (_cachedUIContext.OnClickedHomeButton)
        _cachedUIContext.OnClickedHomeButton();
}

void UIWidgetOpenSettingPopupFromHome::OnEnable() {
    _buttonSettings->OnClick.Subscribe(WhileEnabled(), [] {
        ResolveService<EconomicsApp>().OpenSettingsPopupFromHome();
        PlayHaptic(VibrationPlaceId::ClickedSettings);
    });
}

} // namespace pindra::economy
