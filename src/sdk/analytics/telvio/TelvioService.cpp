/*
 * Starts the Telvio client and stands between it and the game. Every call to the client after the
 * start goes through WithClient, which holds, makes or drops it according to _status. Initialize
 * settles that status once the client has started or failed, and then passes the held calls
 * through the same gate.
 */
#include "sdk/analytics/telvio/TelvioService.h"

#include "engine/core/Log.h"
#include "sdk/Vossel.h"
#include "sdk/analytics/AnalyticsSettings.h"
#include "sdk/analytics/telvio/Telvio.h"
#include "sdk/logging/LoggingSettings.h"
#include "services/analytics/IAppsFlyer.h"

namespace pindra::sdk {
namespace {

// The server, log and COPPA settings are given before Init, so they are in place when the client
// starts. An exception from any step ends the start and makes the status Failed.
void StartClient() {
    const auto& settings = Vossel::Require<TelvioSettings>();
    Telvio& client = Telvio::Instance();
    client.SetServer(settings.PlatformServerName());
    client.EnableLog(Vossel::Require<LoggingSettings>().IsExternalSdkInfoLogEnabled());
    client.SetPrivacyRestrictionCoppa(false);
    client.Init(settings.PlatformApiKey(), services::IAppsFlyer::Get().GetAppsFlyerId());
}

} // namespace

void TelvioService::Initialize(bool isTrackingEnabled) {
    IAnalytics::Initialize(isTrackingEnabled);
    LogInfo("Initialize Telvio");

    _status = Log::Guard("starting Telvio", StartClient) ? InitializationStatus::Success : InitializationStatus::Failed;
    // The status must be settled first, or WithClient would hold these calls again. The list is
    // moved out before the loop, so the member is already empty while the calls run. After a
    // failed start the same loop simply discards them.
    for (ClientCall& call : std::exchange(_heldCalls, {}))
        WithClient(std::move(call));
    // Told last, so calls that listeners make now come after the held ones.
    InvokeOnServiceInitialized(_status);
}

void TelvioService::SendEvent(std::string_view eventName, const EventProperties& properties) {
    // The call may run long after this returns, so it owns copies of the name and the properties;
    // a view of the caller's text could dangle. LogEvent comes second and is skipped if the client
    // throws.
    WithClient([this, name = std::string(eventName), properties](Telvio& client) {
        client.SendEvent(name, properties);
        LogEvent(name, properties);
    });
}

void TelvioService::SetAbProperties(std::string_view event, const EventProperties& properties) {
    WithClient([name = std::string(event), properties](Telvio& client) { client.SetAbProperties(name, properties); });
}

void TelvioService::RemoveAbProperties() {
    WithClient(&Telvio::RemoveAbProperties);
}

void TelvioService::SetMinTimeBetweenSessionsMillis(std::chrono::milliseconds time) {
    WithClient([time](Telvio& client) { client.SetMinTimeBetweenSessionsMillis(time); });
}

void TelvioService::WithClient(ClientCall call) {
    if (_status == InitializationStatus::None)
        _heldCalls.push_back(std::move(call));
    else if (_status == InitializationStatus::Success)
        Log::Guard("a call to Telvio", [&] { call(Telvio::Instance()); });
}

} // namespace pindra::sdk
