/*
 * Holds the SDK's main on/off switches, with a setter and a change event for each. The setters
 * hand their field and its event to `SetSwitch`, so listeners hear of real changes only, while a
 * direct write to a field raises nothing. The events are static and thus shared by all instances.
 * `SettingsInstaller` reads several of these fields when it installs, so a later change does not
 * by itself bind or unbind a section.
 */
#pragma once

#include "sdk/settings/SettingValues.h"

namespace pindra::sdk {

// The switches of whole modules.
struct CoreSettings {
    bool isPrivacyPolicyEnabled = true;
    bool isAttEnabled = true; // iOS only.
    // On its own this is not enough to bind the analytics sections: at least one analytics service
    // must be enabled too. The advertising switch below works the same way with its ad services.
    bool isAnalyticsEnabled = true;
    bool isAdvertisingEnabled = true;
    bool useInAppWebPresenter = true;
    bool isInAppPurchaseEnabled = true;

    static inline SwitchChanged OnPrivacyPolicyAvailabilityStatusChanged;
    static inline SwitchChanged OnAttAvailabilityStatusChanged;
    static inline SwitchChanged OnAnalyticsModuleAvailabilityStatusChanged;
    static inline SwitchChanged OnAdvertisingModuleAvailabilityStatusChanged;
    static inline SwitchChanged OnUseInAppWebPresenterStatusChanged;
    static inline SwitchChanged OnInAppPurchaseAvailabilityStatusChanged;

    void SetPrivacyPolicyEnabled(bool isOn) {
        SetSwitch(isPrivacyPolicyEnabled, isOn, OnPrivacyPolicyAvailabilityStatusChanged);
    }
    void SetAttEnabled(bool isOn) { SetSwitch(isAttEnabled, isOn, OnAttAvailabilityStatusChanged); }
    void SetAnalyticsEnabled(bool isOn) {
        SetSwitch(isAnalyticsEnabled, isOn, OnAnalyticsModuleAvailabilityStatusChanged);
    }
    void SetAdvertisingEnabled(bool isOn) {
        SetSwitch(isAdvertisingEnabled, isOn, OnAdvertisingModuleAvailabilityStatusChanged);
    }
    void SetUseInAppWebPresenter(bool isOn) {
        SetSwitch(useInAppWebPresenter, isOn, OnUseInAppWebPresenterStatusChanged);
    }
    void SetInAppPurchaseEnabled(bool isOn) {
        SetSwitch(isInAppPurchaseEnabled, isOn, OnInAppPurchaseAvailabilityStatusChanged);
    }
};
// Code that goes by the description sees only the fields listed here, so a new switch has to be
// added to the list as well.
BOOST_DESCRIBE_STRUCT(CoreSettings, (),
                      (isPrivacyPolicyEnabled, isAttEnabled, isAnalyticsEnabled, isAdvertisingEnabled,
                       useInAppWebPresenter, isInAppPurchaseEnabled))

} // namespace pindra::sdk
