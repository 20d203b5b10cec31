/*
 * Replaces the window's texts only when some are given, and reads the AdMob section straight from
 * the shared settings rather than through the service locator.
 */
#include "sdk/privacy/PrivacyPolicySettings.h"

#include "sdk/Vossel.h"
#include "sdk/settings/Settings.h"

namespace pindra::sdk {

void PrivacyPolicySettings::SetPrivacyPolicyTexts(const std::optional<PrivacyPolicyTexts>& texts) {
    if (texts)
        privacyPolicyTexts = texts;
    else
        LogError("Texts overrides object is null!");
}

const AdMobSettings& PrivacyPolicySettings::AdMobPrivacyPolicySettings() {
    return Settings::Instance().adMob;
}

} // namespace pindra::sdk
