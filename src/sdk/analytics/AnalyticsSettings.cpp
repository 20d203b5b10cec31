/*
 * Keeps the analytics settings in range and treats the Firebase modules as a bit set that is
 * stored as a list. ActiveModules folds the list into one value, and SetActiveModules expands such
 * a value back into single modules. IsModuleActive also needs the global Firebase switch to be on.
 */
#include "sdk/analytics/AnalyticsSettings.h"

#include "engine/assets/JsonField.h"
#include "engine/core/EnumNames.h"
#include "sdk/settings/Settings.h"

#include <algorithm>
#include <numeric>

namespace pindra::sdk {
namespace {

bool Includes(FirebaseModule modules, FirebaseModule module) {
    // Adding what is already there changes nothing: 5 | 4 is 5, so 4 is included in 5, but 5 | 2
    // is 7, so 2 is not. None is always included.
    return (modules | module) == modules;
}

} // namespace

void AnalyticsSettings::SetHeartbeatsInterval(Seconds interval) {
    // A negative interval becomes 0 here, whereas Validate objects to one.
    heartbeatsInterval = std::clamp<Seconds>(interval, 0s, 2147483648s);
}

bool AnalyticsSettings::IsAnyAnalyticsEnabled() const {
    return isFacebookEnabled || isGameAnalyticsEnabled || isAppMetricaEnabled || isAppsFlyerEnabled ||
           isFirebaseEnabled || isTelvioEnabled;
}

void AnalyticsSettings::Validate(const JsonField& at) const {
    at["heartbeatsInterval"].Require(heartbeatsInterval >= 0s, "0 seconds or more");
}

bool FirebaseSettings::IsFirebaseEnabled() {
    return Settings::Instance().analytics.isFirebaseEnabled;
}

FirebaseModule FirebaseSettings::ActiveModules() const {
    return std::reduce(activeModules.begin(), activeModules.end(), FirebaseModule::None, std::bit_or());
}

void FirebaseSettings::SetActiveModules(FirebaseModule modules) {
    // Added before the comparison: Crashlytics given to an empty list makes 3, which differs from
    // 0, so both modules are stored.
    modules = modules | FirebaseModule::Analytics;
    if (modules == ActiveModules())
        return;

    activeModules.clear();
    for (const FirebaseModule module : EnumValues<FirebaseModule>) {
        if (module != FirebaseModule::None && Includes(modules, module))
            activeModules.push_back(module);
    }
    ActiveModulesUpdated->Raise();
}

bool FirebaseSettings::IsModuleActive(FirebaseModule module) const {
    return IsFirebaseEnabled() && Includes(ActiveModules(), module);
}

} // namespace pindra::sdk
