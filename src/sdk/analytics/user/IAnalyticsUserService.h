/*
 * Sets out the contracts between the user analytics service, the adapters that report to a vendor
 * and the sources of conversion data. Calls on the service fan out to the added IAnalyticsUser
 * adapters, while a source raises its event and the service hands the data to the
 * IAnalyticsConversion ones. Adapters are shared with the service, but sources are taken by
 * reference.
 */
#pragma once

#include "engine/core/Event.h"
#include "sdk/analytics/EventProperties.h"

#include <memory>

namespace pindra::sdk {

// Names are enough here, since these types appear only as references.
struct CmpInfo;
class IUserAnalyticsInfo;
struct VosselInitInfo;

// Hears about the device, the session and the player's consent.
class IAnalyticsUser {
public:
    virtual ~IAnalyticsUser() = default;

    // The data is the information already laid out as event properties, so an adapter that needs
    // no single field can ignore the first argument.
    virtual void SendUserInfo(const IUserAnalyticsInfo& userAnalyticsInfo, const EventProperties& data) = 0;
    // Neither this call nor the next carries a time, so an adapter that wants the length of an
    // absence must note the moment itself.
    virtual void SendAppBackground() = 0;
    virtual void SendAppForeground() = 0;
    virtual void SendVosselSdkInited(const VosselInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(const CmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

// Conversion data says which campaign, if any, led to the install.
class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;

    virtual void SendConversion(std::string_view serviceName, const EventProperties& data) = 0;
};

class IConversionSource {
public:
    virtual ~IConversionSource() = default;

    virtual std::string_view ServiceName() const = 0;

    // The source passes itself along, so that a listener can read its ServiceName and tell several
    // sources apart.
    Event<const IConversionSource&, const EventProperties&> OnConversionDataReceived;
};

class IAnalyticsUserService {
public:
    virtual ~IAnalyticsUserService() = default;

    virtual const IUserAnalyticsInfo& UserAnalyticsInfo() const = 0;
    virtual void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) = 0;
    virtual void SendUserInfo() = 0;
    virtual void SendVosselSdkInited(const VosselInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(const CmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
    virtual void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) = 0;
    virtual void RegisterConversionSource(IConversionSource& conversionSource) = 0;
};

} // namespace pindra::sdk
