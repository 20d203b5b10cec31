/*
 * Starts remote config along one of two paths and answers value lookups from the matching source.
 * `BeforeSceneLoaded` loads the shipped defaults and waits for two events. If Firebase is ready
 * first, it receives the defaults, and a fetch and an activation follow; if the SDK finishes
 * first, the defaults alone serve the run. Both paths announce the defaults, and the state they
 * share tells lookups where to read.
 */
#include "sdk/remote_config/RemoteConfigService.h"

#include "engine/core/Application.h"
#include "sdk/Vossel.h"
#include "sdk/analytics/vendors/FirebaseAnalyticsService.h"
#include "sdk/remote_config/RemoteConfigDefaults.h"
#include "sdk/settings/SingletonScriptableObject.h"

namespace pindra::sdk {
namespace {

// Firebase reuses fetched values younger than this, so a release build can pick up a published
// change hours late. Development builds pass 0 to ask the server anew.
constexpr Seconds ReleaseCacheExpiration = 12h;

struct State {
    services::ConfigValues defaults;
    bool isServedByFirebase = false;

    // Whichever comes first starts the service: Firebase, or the end of a start-up without it.
    LifetimeScope untilStarted;
    bool isDefaultConfigSet = false;
};

RunLocal<State> state;

void AnnounceDefaults() {
    LogInfo("[RemoteConfig] Defaults are setted");
    state->isDefaultConfigSet = true;
    RemoteConfigService::OnDefaultConfigSet->Raise();
}

Task<bool> AsyncFetchConfig() {
    const Seconds cacheExpiration = Application::IsDevelopmentBuild() ? 0s : ReleaseCacheExpiration;
    if (!co_await RemoteConfigService::RemoteConfig().AsyncFetch(cacheExpiration)) {
        LogError("[RemoteConfig] Fetching is not completed.");
        co_return false;
    }

    // A fetch that completed may still have failed, so its status is checked as well.
    const services::ConfigInfo& info = RemoteConfigService::Info();
    // Offline or refused by the server, the game plays on with the values that it has.
    if (info.lastFetchStatus != services::FetchStatus::Success) {
        LogWarning("[RemoteConfig] Fetching failed ({}) reason: {}", EnumName(info.lastFetchStatus),
                   info.lastFetchFailureReason);
        co_return false;
    }
    LogInfo("[RemoteConfig] Fetching is completed");
    co_return true;
}

Task<> AsyncActivateFetch() {
    if (!co_await RemoteConfigService::RemoteConfig().AsyncActivate()) {
        LogError("[RemoteConfig] Activation failed.");
        co_return;
    }
    LogInfo("[RemoteConfig] Remote data loaded and ready for use. Last fetch time {}.",
            RemoteConfigService::Info().fetchTime.ToString());
    RemoteConfigService::OnInitialized->Raise();
    RemoteConfigService::LogAllValues();
}

Task<> AsyncInitialize() {
    LogInfo("Initialize Firebase RemoteConfig");
    // The order matters: lookups move to Firebase only once it holds the defaults, and the flag is
    // set before the announcement, so listeners already read from there.
    co_await RemoteConfigService::RemoteConfig().AsyncSetDefaults(state->defaults);
    state->isServedByFirebase = true;
    AnnounceDefaults();

    // A failed fetch skips the activation, and with it `OnInitialized`.
    if (co_await AsyncFetchConfig())
        co_await AsyncActivateFetch();
}

} // namespace

bool RemoteConfigService::IsDefaultConfigSet() {
    return state->isDefaultConfigSet;
}

void RemoteConfigService::BeforeSceneLoaded() {
    // Loaded before the subscriptions, as both handlers depend on it.
    state->defaults = SingletonScriptableObject<RemoteConfigDefaults>::Instance().GetDefaults();

    FirebaseAnalyticsService::OnFirebaseDependenciesReady->Subscribe(state->untilStarted, [] {
        // Ends both subscriptions, so the service cannot start twice. If Firebase is ready at 2 s
        // and the SDK finishes at 3 s, the second event no longer has a handler here.
        state->untilStarted.Reset();
        AsyncInitialize().Forget();
    });
    Vossel::OnInitialized->Subscribe(state->untilStarted, [] {
        state->untilStarted.Reset();
        AnnounceDefaults();
    });
}

const services::ConfigValues& RemoteConfigService::GetAllValues() {
    return state->isServedByFirebase ? RemoteConfig().AllValues() : state->defaults;
}

void RemoteConfigService::LogAllValues() {
    std::string lines;
    for (const auto& [key, value] : GetAllValues())
        lines += fmt::format("{}: {}\n", key, value.StringValue());
    LogInfo("[RemoteConfig] Current values:\n{}", lines);
}

const services::ConfigValue& RemoteConfigService::GetValue(std::string_view key) {
    // Static, because a reference to it is returned and has to outlive the call.
    static const services::ConfigValue missing;
    const services::ConfigValues& values = GetAllValues();
    const auto found = values.find(key);
    return found != values.end() ? found->second : missing;
}

} // namespace pindra::sdk
