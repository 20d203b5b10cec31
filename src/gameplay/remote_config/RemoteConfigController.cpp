/*
 * Passes remote configuration on to the game through messages. The constructor registers the
 * handlers that answer requests, and subscribes to the arrival of the values. That arrival, or an
 * early call from the owner, leads to a single routine that announces the A/B test.
 */
#include "gameplay/remote_config/RemoteConfigController.h"

#include "framework/messages/MessageManager.h"
#include "gameplay/remote_config/RemoteConfigMessages.h"
#include "sdk/remote_config/RemoteConfigService.h"

#include <algorithm>
#include <limits>

namespace pindra::gameplay {

using sdk::RemoteConfigService;
using namespace RemoteConfigModel;

RemoteConfigController::RemoteConfigController()
    : _valuesArrive(RemoteConfigService::OnInitialized->Subscribe([this] { OnRemoteConfigReceived(); })) {
    RegisterHandler<RequestRemoteConfigForLevelsMessage>(
        *this, [](const auto& request) { request.applyConfigValuesCallback(GetString(LevelsSetKey)); });
    RegisterHandler<RequestRemoteConfigForInterstitialDelayMessage>(
        *this, [](const auto& request) { request.applyConfigValuesCallback(GetInt(InterstitialDelayKey)); });
}

std::string RemoteConfigController::GetString(std::string_view key) {
    return RemoteConfigService::GetString(key);
}

bool RemoteConfigController::GetBool(std::string_view key) {
    return RemoteConfigService::GetBool(key);
}

double RemoteConfigController::GetDouble(std::string_view key) {
    return RemoteConfigService::GetDouble(key);
}

int RemoteConfigController::GetInt(std::string_view key) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, since a cast first would lose the high bits: 3000000000
    // reads as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(RemoteConfigService::GetLong(key), Limits::min(), Limits::max()));
}

void RemoteConfigController::OnRemoteConfigReceived() {
    // Ended first, so that after an early call the service's own event does not announce the test
    // a second time.
    _valuesArrive.End();

    RemoteConfigReceivedMessage message;
    const services::ConfigValues& values = RemoteConfigService::GetAllValues();
    // A name without a group, or the reverse, leaves both strings empty. The message still goes
    // out, and TelvioManager ignores it.
    if (values.contains(AbTestNameKey) && values.contains(AbGroupKey))
        message = {.abTestName = GetString(AbTestNameKey), .abGroup = GetString(AbGroupKey)};
    DispatchMessage(message);
}

} // namespace pindra::gameplay
