#pragma once

#include "services/OutsideService.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pindra::services {

// The bridge to the library of the publisher's own analytics service. That library keeps its state for each instance
// name; an empty one is its default instance. Any call may throw.
class ITelvioPlatform : public OutsideService<ITelvioPlatform> {
public:
    static std::unique_ptr<ITelvioPlatform> CreateStandIn();

    virtual void Init(std::string_view instance, std::string_view apiKey, std::string_view userId) = 0;
    virtual void EnableLog(std::string_view instance, bool isDebug) = 0;
    virtual void SetTrackingOptions(std::string_view instance, std::string_view trackingOptionsJson) = 0;
    virtual void LogEvent(std::string_view instance, std::string_view event) = 0;
    virtual void LogEvent(std::string_view instance, std::string_view event, std::string_view propertiesJson) = 0;
    // A derived class that overrides only one `LogEvent` hides the other overloads from callers
    // that use the derived type, so override them together.
    virtual void LogEvent(std::string_view instance, std::string_view event, std::string_view propertiesJson,
                          bool outOfSession) = 0;
    virtual void SetAbProperties(std::string_view instance, std::string_view event,
                                 std::string_view propertiesJson) = 0;
    virtual void ClearAbProperties(std::string_view instance) = 0;
    virtual void SetServer(std::string_view instance, std::string_view server) = 0;
    // The unit is milliseconds: five minutes are passed as 300000.
    virtual void SetMinTimeBetweenSessionsMillis(std::string_view instance, std::int64_t milliseconds) = 0;
    virtual void SetLibraryName(std::string_view instance, std::string_view libraryName) = 0;
    virtual std::string GetLibraryVersion(std::string_view instance) = 0;
    virtual void SetCoppaEnabled(std::string_view instance, bool isEnabled) = 0;
};

// Being `inline`, it is one object however many source files include this header.
inline constexpr std::string_view TelvioPackageVersion = "1.8.3";

// The bridge for a platform without the library.
class TelvioDummy : public ITelvioPlatform {
public:
    void Init(std::string_view, std::string_view, std::string_view) override {}
    void EnableLog(std::string_view, bool) override {}
    void SetTrackingOptions(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, std::string_view, bool) override {}
    void SetAbProperties(std::string_view, std::string_view, std::string_view) override {}
    void ClearAbProperties(std::string_view) override {}
    void SetServer(std::string_view, std::string_view) override {}
    void SetMinTimeBetweenSessionsMillis(std::string_view, std::int64_t) override {}
    void SetLibraryName(std::string_view, std::string_view) override {}
    // There is no library to ask, so every instance name gets the package version.
    std::string GetLibraryVersion(std::string_view) override { return std::string(TelvioPackageVersion); }
    void SetCoppaEnabled(std::string_view, bool) override {}
};

} // namespace pindra::services
