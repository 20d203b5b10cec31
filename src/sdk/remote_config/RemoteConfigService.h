#pragma once

// Values that the publisher can change after release. The defaults ship with the game. Once Firebase has started, the
// remote values are fetched and activated, once a run and without a retry; until then those of an earlier run stay in
// force. Without Firebase the defaults are all there is.

#include "engine/core/Event.h"
#include "services/remote_config/IFirebaseRemoteConfig.h"

namespace pindra::sdk {

class RemoteConfigService {
public:
    // Raised once in every run, with or without Firebase, and perhaps before the SDK has finished starting.
    static inline RunLocal<Event<>> OnDefaultConfigSet;

    // Raised after that, if fetched values were activated.
    static inline RunLocal<Event<>> OnInitialized;

    // For a listener that may have come after `OnDefaultConfigSet`.
    static bool IsDefaultConfigSet();

    // A load hook. Throws `DataError` when the defaults are unusable.
    static void BeforeSceneLoaded();

    static services::IFirebaseRemoteConfig& RemoteConfig() { return services::IFirebaseRemoteConfig::Get(); }
    static const services::ConfigInfo& Info() { return RemoteConfig().Info(); }

    // A missing key reads as false, 0 or empty.
    static bool GetBool(std::string_view key) { return GetValue(key).BooleanValue(); }
    static double GetDouble(std::string_view key) { return GetValue(key).DoubleValue(); }
    static std::int64_t GetLong(std::string_view key) { return GetValue(key).LongValue(); }
    static std::string GetString(std::string_view key) { return GetValue(key).StringValue(); }
    static std::vector<std::byte> GetBytes(std::string_view key) { return GetValue(key).ByteArrayValue(); }

    static const services::ConfigValues& GetAllValues();
    static void LogAllValues();

private:
    static const services::ConfigValue& GetValue(std::string_view key);
};

} // namespace pindra::sdk
