/*
 * Turns the asset's list of pairs into the map of default values that the remote config service
 * starts from, reporting repeated keys.
 */
#include "sdk/remote_config/RemoteConfigDefaults.h"

#include "sdk/Vossel.h"

namespace pindra::sdk {

services::ConfigValues RemoteConfigDefaults::GetDefaults() const {
    services::ConfigValues defaults;
    for (const auto& [key, value] : pairs) {
        if (!defaults.try_emplace(key, value).second)
            LogError("RemoteConfigDefaults already contain key {}", key);
    }
    return defaults;
}

} // namespace pindra::sdk
