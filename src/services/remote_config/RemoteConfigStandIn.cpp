#include "engine/assets/Json.h"
#include "engine/async/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "services/Network.h"
#include "services/StandInBehaviour.h"
#include "services/remote_config/IFirebaseRemoteConfig.h"

namespace pindra::services {
namespace {

constexpr std::string_view ServerFileName = "remote-config.json";
constexpr std::string_view CacheKey = "StandIn.RemoteConfig";

using Texts = std::map<std::string, std::string>;

struct Cache {
    DateTime fetchTime;
    Texts fetched;
    Texts active;
};
BOOST_DESCRIBE_STRUCT(Cache, (), (fetchTime, fetched, active))

// A cache that cannot be read is as good as none: the next fetch fills it again.
Cache LoadCache() {
    try {
        return ReadJsonText<Cache>(Preferences::GetString(CacheKey, "{}"), CacheKey);
    } catch (const DataError&) {
        return {};
    }
}

// Throws `DataError`.
Texts ReadServerFile(const std::filesystem::path& file) {
    Texts texts;
    for (const auto& [key, value] : ReadJsonFile<std::map<std::string, Json>>(file)) {
        if (!value.is_null())
            texts[key] = value.is_string() ? value.get<std::string>() : JsonText(value);
    }
    return texts;
}

// A file in the data folder plays the server. Without one a fetch succeeds with no values, and that answer is not
// cached, so a file that is added later is seen at the next start.
class RemoteConfigStandIn final : public IFirebaseRemoteConfig {
public:
    Task<> AsyncSetDefaults(ConfigValues defaults) override {
        co_await NextFrame();
        _defaults = std::move(defaults);
        Combine();
    }

    Task<bool> AsyncFetch(Seconds cacheExpiration) override {
        co_await NextFrame();
        const Seconds age = WallClock::Now() - _cache.fetchTime;
        const bool isFresh = age >= 0s && age < cacheExpiration;
        _info.lastFetchFailureReason = isFresh ? "" : AskServer();
        _info.lastFetchStatus = _info.lastFetchFailureReason.empty() ? FetchStatus::Success : FetchStatus::Failure;
        co_return true;
    }

    Task<bool> AsyncActivate() override {
        co_await NextFrame();
        _cache.active = _cache.fetched;
        Combine();
        if (_cache.fetchTime == DateTime())
            Preferences::DeleteKey(CacheKey);
        else
            Preferences::SetString(CacheKey, WriteJsonText(_cache));
        co_return true;
    }

    const ConfigInfo& Info() const override { return _info; }
    const ConfigValues& AllValues() const override { return _values; }

private:
    // Gives the reason of a failure, or nothing.
    std::string AskServer() {
        if (!Network::IsReachable())
            return "No network";
        if (StandInBehaviour::Current().firebase == FirebaseBehaviour::FetchFails)
            return "Server error";

        const std::filesystem::path file = DataFolder::Path(ServerFileName);
        std::error_code ignored;
        const bool isPublished = std::filesystem::exists(file, ignored);
        try {
            _cache.fetched = isPublished ? ReadServerFile(file) : Texts();
        } catch (const DataError& error) {
            return error.what();
        }
        _info.fetchTime = WallClock::Now();
        _cache.fetchTime = isPublished ? _info.fetchTime : DateTime();
        return {};
    }

    void Combine() {
        _values = _defaults;
        for (const auto& [key, text] : _cache.active)
            _values[key] = ConfigValue(text);
    }

    Cache _cache = LoadCache();
    ConfigInfo _info{.fetchTime = _cache.fetchTime};
    ConfigValues _defaults;
    ConfigValues _values;
};

} // namespace

std::unique_ptr<IFirebaseRemoteConfig> IFirebaseRemoteConfig::CreateStandIn() {
    return std::make_unique<RemoteConfigStandIn>();
}

} // namespace pindra::services
