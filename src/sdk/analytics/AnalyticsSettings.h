/*
 * Holds the settings of the analytics module and of its vendors as plain structs. Each is
 * described to Boost.Describe, so generic code can walk the fields by name. The vendor switches
 * come with setters and with static events, while the Firebase modules are bit flags kept as a
 * list.
 */
#pragma once

#include "sdk/settings/SettingValues.h"

#include <vector>

namespace pindra::engine {
class JsonField;
}

namespace pindra::sdk {

// The switches are read once, as the SDK starts: changing one later only raises its event.
struct AnalyticsSettings {
    // Reports a level milestone again when the level is replayed.
    bool useLegacyEventSystem = false;
    bool isFacebookEnabled = false;
    bool isGameAnalyticsEnabled = false;
    bool isAppMetricaEnabled = false;
    bool isAppsFlyerEnabled = false;
    bool isFirebaseEnabled = false;
    bool isTelvioEnabled = false;
    // Never negative when set through SetHeartbeatsInterval. A negative value written straight to
    // the field is caught only by Validate.
    Seconds heartbeatsInterval = 30s;

    // These events are static, so a subscriber needs no settings object and one event serves every
    // instance.
    static inline SwitchChanged OnFacebookAnalyticsAvailabilityValueChange;
    static inline SwitchChanged OnGameAnalyticsAvailabilityValueChange;
    static inline SwitchChanged OnAppMetricaAvailabilityValueChange;
    static inline SwitchChanged OnAppsFlyerAvailabilityValueChange;
    static inline SwitchChanged OnFirebaseAvailabilityValueChange;
    static inline SwitchChanged OnTelvioAvailabilityValueChange;

    // Writing the field directly raises no event, so a change that others should hear of has to go
    // through the setter.
    void SetFacebookEnabled(bool isOn) {
        SetSwitch(isFacebookEnabled, isOn, OnFacebookAnalyticsAvailabilityValueChange);
    }
    void SetGameAnalyticsEnabled(bool isOn) {
        SetSwitch(isGameAnalyticsEnabled, isOn, OnGameAnalyticsAvailabilityValueChange);
    }
    void SetAppMetricaEnabled(bool isOn) { SetSwitch(isAppMetricaEnabled, isOn, OnAppMetricaAvailabilityValueChange); }
    void SetAppsFlyerEnabled(bool isOn) { SetSwitch(isAppsFlyerEnabled, isOn, OnAppsFlyerAvailabilityValueChange); }
    void SetFirebaseEnabled(bool isOn) { SetSwitch(isFirebaseEnabled, isOn, OnFirebaseAvailabilityValueChange); }
    void SetTelvioEnabled(bool isOn) { SetSwitch(isTelvioEnabled, isOn, OnTelvioAvailabilityValueChange); }
    void SetHeartbeatsInterval(Seconds interval);

    // A new vendor's switch must be added to this check. If it were the only one on, the module
    // would otherwise not be installed.
    bool IsAnyAnalyticsEnabled() const;
    void Validate(const JsonField& at) const;
};
// A new field has to be listed here as well, or code that walks the description won't see it.
BOOST_DESCRIBE_STRUCT(AnalyticsSettings, (),
                      (useLegacyEventSystem, isFacebookEnabled, isGameAnalyticsEnabled, isAppMetricaEnabled,
                       isAppsFlyerEnabled, isFirebaseEnabled, isTelvioEnabled, heartbeatsInterval))

struct FacebookSDKSettings {
    std::string appName;
    std::string appId;
    std::string clientToken;
};
BOOST_DESCRIBE_STRUCT(FacebookSDKSettings, (), (appName, appId, clientToken))

struct GameAnalyticsSettings {
    std::string iosGameKey;
    std::string iosSecretKey;
    std::string androidGameKey;
    std::string androidSecretKey;
};
BOOST_DESCRIBE_STRUCT(GameAnalyticsSettings, (), (iosGameKey, iosSecretKey, androidGameKey, androidSecretKey))

struct AppMetricaSettings {
    std::string apiKey;
};
BOOST_DESCRIBE_STRUCT(AppMetricaSettings, (), (apiKey))

enum class FirebaseModule { None = 0, Analytics = 1, Crashlytics = 2, RemoteConfig = 4 };
// The values are separate bits, so a combination such as 3 is valid although it has no name in
// this list.
BOOST_DESCRIBE_ENUM(FirebaseModule, None, Analytics, Crashlytics, RemoteConfig)

constexpr FirebaseModule operator|(FirebaseModule a, FirebaseModule b) {
    // Analytics | RemoteConfig gives 1 | 4 = 5. The result need not match an enumerator, so a
    // switch over single modules doesn't cover it.
    return static_cast<FirebaseModule>(static_cast<int>(a) | static_cast<int>(b));
}

// Says what the build contains, for the debug tools. It switches nothing.
struct FirebaseSettings {
    // SetActiveModules stores one entry for each single module, never a combination or None. An
    // empty list counts as None.
    std::vector<FirebaseModule> activeModules;

    // Raised by SetActiveModules, and only when the combined value changes. Editing the list
    // directly raises nothing.
    static inline RunLocal<Event<>> ActiveModulesUpdated;

    // Reads the switch in the global AnalyticsSettings and nothing in this struct, so it needs no
    // instance.
    static bool IsFirebaseEnabled();
    FirebaseModule ActiveModules() const;

    // Analytics is always added.
    void SetActiveModules(FirebaseModule modules);

    // For a combination, whether all its modules are.
    bool IsModuleActive(FirebaseModule module) const;
};
BOOST_DESCRIBE_STRUCT(FirebaseSettings, (), (activeModules))

struct AppsFlyerSettings {
    std::string iosDevKey;
    std::string androidDevKey;
    std::string iosAppId;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerSettings, (), (iosDevKey, androidDevKey, iosAppId))

struct TelvioSettings {
    static constexpr const char* DefaultServerName = "EU1";

    std::string iosApiKey;
    std::string androidApiKey;
    std::string iosServerName = DefaultServerName;
    std::string androidServerName = DefaultServerName;

    // This and the server name below come from the Android fields. Both are references into the
    // struct, so they must not outlive it.
    const std::string& PlatformApiKey() const { return androidApiKey; }
    const std::string& PlatformServerName() const { return androidServerName; }
};
BOOST_DESCRIBE_STRUCT(TelvioSettings, (), (iosApiKey, androidApiKey, iosServerName, androidServerName))

} // namespace pindra::sdk
