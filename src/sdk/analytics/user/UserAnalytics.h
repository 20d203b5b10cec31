/*
 * Holds the parts that user adapters of different vendors can share. AbstractUserAnalytics is a
 * base to derive from and keeps the moment the app was left, while AnalyticsConversion is complete
 * as it is. Both send through an IAnalytics they do not own, which must outlive them.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "sdk/analytics/user/IAnalyticsUserService.h"

#include <optional>

namespace pindra::sdk {

class IAnalytics;

// Reports the start of the program and each return to it.
class AbstractUserAnalytics : public IAnalyticsUser {
public:
    void SendUserInfo(const IUserAnalyticsInfo& userAnalyticsInfo, const EventProperties& data) override;
    void SendAppBackground() override;
    void SendAppForeground() override;
    // These three do nothing by default, so a vendor's adapter overrides just the reports it
    // wants.
    void SendVosselSdkInited(const VosselInitInfo&) override {}
    void SendCmpClosed(const CmpInfo&) override {}
    void SendTryShowUpdateCmp(int) override {}

protected:
    explicit AbstractUserAnalytics(IAnalytics& analytics) : _analytics(analytics) {}
    IAnalytics& Analytics() const { return _analytics; }

private:
    IAnalytics& _analytics;
    // Empty while no absence is waiting to be reported.
    std::optional<DateTime> _backgroundTimestamp;
};

class AnalyticsConversion final : public IAnalyticsConversion {
public:
    explicit AnalyticsConversion(IAnalytics& analytics) : _analytics(analytics) {}

    void SendConversion(std::string_view serviceName, const EventProperties& data) override;

private:
    IAnalytics& _analytics;
};

} // namespace pindra::sdk
