#pragma once

#include "sdk/analytics/AdapterSet.h"
#include "sdk/analytics/user/IAnalyticsUserService.h"
#include "sdk/container/BindInfo.h"

#include <set>

namespace pindra::sdk {

// Besides what it is told, it passes on the start-up report, returns from the background and conversion data.
class AnalyticsUserService final : public IAnalyticsUserService, public IResolvable, public Trackable {
public:
    void ResolveDependencies(ServiceLocator& serviceLocator) override;

    // Forgets its adapters and its sources.
    void Dispose();

    const IUserAnalyticsInfo& UserAnalyticsInfo() const override { return *_userAnalyticsInfo; }
    void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) override;
    void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) override;
    void RegisterConversionSource(IConversionSource& conversionSource) override;

    void SendUserInfo() override;
    void SendVosselSdkInited(const VosselInitInfo& initInfo) override;
    void SendCmpClosed(const CmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;

private:
    AdapterSet<IAnalyticsUser> _analyticsUsers;
    AdapterSet<IAnalyticsConversion> _analyticsConversion;
    std::set<const IConversionSource*> _conversionSources; // Only ever compared.
    const IUserAnalyticsInfo* _userAnalyticsInfo = nullptr;
    LifetimeScope _untilDisposed;
};

} // namespace pindra::sdk
