#pragma once

#include "engine/scene/SceneObject.h"
#include "sdk/privacy/PrivacyPolicyTexts.h"
#include "sdk/settings/SettingValues.h"

#include <optional>

namespace pindra::sdk {

struct AdMobSettings;

struct PrivacyPolicySettings {
    std::string iosPrivacyPolicyLink;
    std::string iosTermsLink;
    std::string androidPrivacyPolicyLink;
    std::string androidTermsLink;
    bool useAdMobConsentForm = false;

    // Not in the file: the game sets it before the SDK starts. Its root carries a `PrivacyPolicyController`.
    Template privacyPolicyWindowTemplate;
    std::optional<PrivacyPolicyTexts> privacyPolicyTexts;

    static inline SwitchChanged OnAdMobAvailabilityStatusChanged;

    void SetUseAdMobConsentForm(bool isOn) { SetSwitch(useAdMobConsentForm, isOn, OnAdMobAvailabilityStatusChanged); }

    // Without texts it logs an error and keeps those it has.
    void SetPrivacyPolicyTexts(const std::optional<PrivacyPolicyTexts>& texts);
    static const AdMobSettings& AdMobPrivacyPolicySettings();
};
BOOST_DESCRIBE_STRUCT(PrivacyPolicySettings, (),
                      (iosPrivacyPolicyLink, iosTermsLink, androidPrivacyPolicyLink, androidTermsLink,
                       useAdMobConsentForm))

} // namespace pindra::sdk
