/*
 * Fills the cards for logging, purchases and privacy, some of which stay live after `Initialize`.
 * The log card rewrites its label after each press of its button. The privacy card creates the
 * consent rows with placeholder values and hands them to a second component, which fills them from
 * the consent manager and then polls for the form.
 */
#include "sdk/debug/settings/GeneralPanels.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "sdk/Vossel.h"
#include "sdk/consent/IConsentManager.h"
#include "sdk/settings/Settings.h"

namespace pindra::sdk {

void LoggingSettingsDebugPanel::Initialize() {
    const DebugSheet row = Sheet().AddRow("Log level");
    // Kept before `Refresh` runs, since that writes to this label.
    _logLevelText = row.AddText();
    row.AddButton("SdkNextLogLevel", "Next", [this] { OverrideWithNextLevel(); });
    Refresh();
}

void LoggingSettingsDebugPanel::OverrideWithNextLevel() {
    const LoggingSettings& logging = Settings::Instance().logging;
    const auto& levels = EnumValues<LogLevel>;
    // Finds the first level above the current one, which needs the levels in ascending order.
    // Error (2) leads to None (255); nothing is above None, so the search ends at `end()` and the
    // choice wraps round to the first level, Info.
    const auto next = std::ranges::upper_bound(levels, logging.CurrentLogLevel());
    logging.SetOverridenLogLevel(next == levels.end() ? levels.front() : *next);
    Log::Warning("Overriding LogLevel. For fully applying please restart the app.");
    Refresh();
}

void LoggingSettingsDebugPanel::Refresh() {
    const LoggingSettings& logging = Settings::Instance().logging;
    _logLevelText->SetText(EnumName(logging.CurrentLogLevel()));
    // The colour tells an overridden level from one that comes from the settings.
    _logLevelText->SetTextColor(logging.OverridenLogLevel() ? DebugLook::Success : DebugLook::Ink);
}

void IapSettingsDebugPanel::Initialize() {
    AddSwitch("Enabled", Settings::Instance().core.isInAppPurchaseEnabled);
}

void PrivacyPolicyDebugPanel::Initialize() {
    const Settings& settings = Settings::Instance();
    AddSwitch("Enabled", settings.core.isPrivacyPolicyEnabled);
    if (!settings.core.isPrivacyPolicyEnabled)
        return;

    AddValue("Android link", settings.privacyPolicy.androidPrivacyPolicyLink);
    AddSwitch("AdMob consent form", settings.privacyPolicy.useAdMobConsentForm);
    if (!settings.privacyPolicy.useAdMobConsentForm)
        return;

    AddHeading("Consent manager");
    // Members of a braced list are evaluated in order, so the order of `Parts` is also the order
    // of the rows on the card.
    Object().AddComponent<ConsentManagerDebugPanel>(ConsentManagerDebugPanel::Parts{
        .isUserConsentMutable = AddSwitch("Consent can be changed", false),
        .isConsentFormAvailable = AddSwitch("Form is available", false),
        .pluginVersionText = AddValue("Plug-in version", {}),
    });
}

void ConsentManagerDebugPanel::OnEnable() {
    // Looked up again at each enable until there is one; without a manager both switches show
    // false.
    if (!_consentManager)
        _consentManager = Vossel::Resolve<IConsentManager>();
    _parts.isUserConsentMutable->Initialize(_consentManager && _consentManager->IsUserConsentMutable());
    _parts.isConsentFormAvailable->Initialize(IsConsentFormAvailable());
    _parts.pluginVersionText->SetText(_consentManager ? _consentManager->PluginVersion() : "");
}

void ConsentManagerDebugPanel::OnFrame() {
    // Asked each frame because the form may become available while the card is open; the switch is
    // set again only on a change.
    if (_parts.isConsentFormAvailable->IsActive() != IsConsentFormAvailable())
        _parts.isConsentFormAvailable->Initialize(IsConsentFormAvailable());
}

bool ConsentManagerDebugPanel::IsConsentFormAvailable() const {
    return _consentManager && _consentManager->IsConsentFormAvailable();
}

} // namespace pindra::sdk
