#pragma once

#include "sdk/analytics/EventProperties.h"
#include "services/analytics/ITelvioPlatform.h"

#include <fmt/format.h>

#include <chrono>
#include <map>

namespace pindra::sdk {

// The client of the publisher's own analytics service. It needs nothing else of the SDK, and what its bridge throws
// reaches the caller. Main thread only.
class Telvio {
public:
    static constexpr std::string_view PackageVersion = services::TelvioPackageVersion;
    static constexpr std::string_view SdkName = "TELVIO";
    static constexpr std::string_view WrapperLibraryName = "telvio-pindra";

    // An instance is made at its first use and lasts for the run. The default one has the empty name.
    static Telvio& Instance() { return GetInstance({}); }
    static Telvio& GetInstance(std::string_view instanceName);

    void Init(std::string_view apiKey, std::string_view trackingId);

    // The log is on at first in a development build.
    void EnableLog(bool isEnabled);
    void SetTrackingOptions(const std::map<std::string, bool>& trackingOptions);
    void SetServer(std::string_view server);
    void SetMinTimeBetweenSessionsMillis(std::chrono::milliseconds time);
    void SetLibraryName(std::string_view libraryName);
    void SetPrivacyRestrictionCoppa(bool isRestricted);

    void SendEvent(std::string_view event);
    void SendEvent(std::string_view event, const EventProperties& properties);
    void SendEvent(std::string_view event, const EventProperties& properties, bool outOfSession);

    // Which group of each A/B test the player is in.
    void SetAbProperties(std::string_view event, const EventProperties& properties);
    void RemoveAbProperties();

private:
    explicit Telvio(std::string_view instanceName);

    // The line follows the client's tag directly.
    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const;

    std::string _instanceName;
    bool _isLogEnabled;
};

} // namespace pindra::sdk
