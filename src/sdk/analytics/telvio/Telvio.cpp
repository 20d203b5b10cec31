/*
 * Forwards calls on a named Telvio instance to the platform bridge, passing the instance's name
 * first so that one bridge can serve several instances. Properties and tracking options become
 * JSON text on the way, and most calls write a log line first if the log is on. GetInstance makes
 * and keeps the instances, and the constructor gives the bridge the wrapper's library name, so
 * that is done before Init can be called.
 */
#include "sdk/analytics/telvio/Telvio.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace pindra::sdk {
namespace {

services::ITelvioPlatform& Bridge() {
    return services::ITelvioPlatform::Get();
}

} // namespace

template <class... Args>
void Telvio::Log(fmt::format_string<Args...> format, Args&&... args) const {
    // The line is formatted apart and passed on as an argument, so braces in an event's JSON are
    // not read as placeholders. With the log off nothing is formatted, though the caller's
    // arguments have already been evaluated.
    if (_isLogEnabled)
        Log::Info("{}{}", SdkName, fmt::format(format, std::forward<Args>(args)...));
}

Telvio& Telvio::GetInstance(std::string_view instanceName) {
    static RunLocal<std::map<std::string, Telvio, std::less<>>> instances;
    if (const auto found = instances->find(instanceName); found != instances->end())
        return found->second;
    // A map leaves its elements in place when others are added, so references handed out earlier
    // stay valid.
    return instances->emplace(instanceName, Telvio(instanceName)).first->second;
}

Telvio::Telvio(std::string_view instanceName)
    : _instanceName(instanceName), _isLogEnabled(Application::IsDevelopmentBuild()) {
    SetLibraryName(WrapperLibraryName);
}

void Telvio::Init(std::string_view apiKey, std::string_view trackingId) {
    Log(" Package version: {}", PackageVersion);
    Log(" Native library version: {}", Bridge().GetLibraryVersion(_instanceName));
    Log(" Tracking id: {}", trackingId);
    Bridge().Init(_instanceName, apiKey, trackingId);
}

void Telvio::EnableLog(bool isEnabled) {
    // Written under the old setting: turning the log off still leaves this line, while turning it
    // on from off does not.
    Log(": EnableLog {}", ToText(isEnabled));
    _isLogEnabled = isEnabled;
    Bridge().EnableLog(_instanceName, isEnabled);
}

void Telvio::SetTrackingOptions(const std::map<std::string, bool>& trackingOptions) {
    EventProperties options;
    for (const auto& [name, isOn] : trackingOptions)
        options.Set(name, isOn);
    const std::string json = ToJson(options);
    Log(" setting tracking options {}", json);
    Bridge().SetTrackingOptions(_instanceName, json);
}

void Telvio::SetServer(std::string_view server) {
    Log(":  SetServer {}", server);
    Bridge().SetServer(_instanceName, server);
}

// Coarser durations convert on the way in: a caller that passes 5 minutes sends 300000 to the
// bridge.
void Telvio::SetMinTimeBetweenSessionsMillis(std::chrono::milliseconds time) {
    Log(":  minTimeBetweenSessionsMillis {}", time.count());
    Bridge().SetMinTimeBetweenSessionsMillis(_instanceName, time.count());
}

void Telvio::SetLibraryName(std::string_view libraryName) {
    Bridge().SetLibraryName(_instanceName, libraryName);
}

void Telvio::SetPrivacyRestrictionCoppa(bool isRestricted) {
    Log(": {}", isRestricted ? "COPPA enabled" : "disableCoppaControl");
    Bridge().SetCoppaEnabled(_instanceName, isRestricted);
}

void Telvio::SendEvent(std::string_view event) {
    Log(" sendEvent {}", event);
    Bridge().LogEvent(_instanceName, event);
}

void Telvio::SendEvent(std::string_view event, const EventProperties& properties) {
    const std::string json = ToJson(properties);
    Log(" sendEvent {} with properties {}", event, json);
    Bridge().LogEvent(_instanceName, event, json);
}

void Telvio::SendEvent(std::string_view event, const EventProperties& properties, bool outOfSession) {
    const std::string json = ToJson(properties);
    Log(" sendEvent {} with properties {} and outOfSession {}", event, json, ToText(outOfSession));
    Bridge().LogEvent(_instanceName, event, json, outOfSession);
}

void Telvio::SetAbProperties(std::string_view event, const EventProperties& properties) {
    Bridge().SetAbProperties(_instanceName, event, ToJson(properties));
}

void Telvio::RemoveAbProperties() {
    Log(": Remove Ab Properties");
    Bridge().ClearAbProperties(_instanceName);
}

} // namespace pindra::sdk
