/*
 * Passes user, session, consent and conversion reports on to the adapters that were added to it.
 * ResolveDependencies comes first: it finds the source of user information and subscribes to the
 * start-up report and to the app's moves between foreground and background. Conversion data
 * arrives by a second path, from registered sources through their events to the conversion
 * adapters.
 */
#include "sdk/analytics/user/AnalyticsUserService.h"

#include "sdk/analytics/user/UserAnalyticsInfo.h"
#include "sdk/consent/CmpInfo.h"
#include "sdk/container/ServiceLocator.h"
#include "sdk/device/AppState.h"
#include "sdk/startup/InitObserver.h"

namespace pindra::sdk {

void AnalyticsUserService::ResolveDependencies(ServiceLocator& serviceLocator) {
    // SendUserInfo and UserAnalyticsInfo use this pointer without a check, so neither may be
    // called before this line has run.
    _userAnalyticsInfo = &serviceLocator.Require<IUserAnalyticsInfo>();
    // The observer is optional: without one, the start-up report is sent only if someone calls
    // SendVosselSdkInited directly.
    if (auto* const observer = serviceLocator.Resolve<IInitObserver>())
        observer->OnInitDataReady.Subscribe(this, &AnalyticsUserService::SendVosselSdkInited);

    AppState::OnForeground().Subscribe(_untilDisposed,
                                       [this] { _analyticsUsers.Call(&IAnalyticsUser::SendAppForeground); });
    AppState::OnBackground().Subscribe(_untilDisposed,
                                       [this] { _analyticsUsers.Call(&IAnalyticsUser::SendAppBackground); });
}

void AnalyticsUserService::Dispose() {
    // The subscriptions go first, as their handlers call into the sets emptied below.
    _untilDisposed.Reset();
    _analyticsUsers.Clear();
    _analyticsConversion.Clear();
    _conversionSources.clear();
}

void AnalyticsUserService::AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> analyticsUser) {
    _analyticsUsers.Add(std::move(analyticsUser));
}

void AnalyticsUserService::AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> analyticsConversion) {
    _analyticsConversion.Add(std::move(analyticsConversion));
}

void AnalyticsUserService::RegisterConversionSource(IConversionSource& conversionSource) {
    // A source registered twice is subscribed once; otherwise its conversion data would be sent
    // twice to every adapter.
    if (!_conversionSources.insert(&conversionSource).second)
        return;
    conversionSource.OnConversionDataReceived.Subscribe(
        _untilDisposed, [this](const IConversionSource& source, const EventProperties& data) {
            _analyticsConversion.Call(&IAnalyticsConversion::SendConversion, source.ServiceName(), data);
        });
}

void AnalyticsUserService::SendUserInfo() {
    // The properties are gathered here once per call, so all adapters get the same readings of
    // battery, time and the rest.
    _analyticsUsers.Call(&IAnalyticsUser::SendUserInfo, *_userAnalyticsInfo, DescribeUser(*_userAnalyticsInfo));
}

void AnalyticsUserService::SendVosselSdkInited(const VosselInitInfo& initInfo) {
    _analyticsUsers.Call(&IAnalyticsUser::SendVosselSdkInited, initInfo);
}

void AnalyticsUserService::SendCmpClosed(const CmpInfo& info) {
    _analyticsUsers.Call(&IAnalyticsUser::SendCmpClosed, info);
}

void AnalyticsUserService::SendTryShowUpdateCmp(int formNumber) {
    _analyticsUsers.Call(&IAnalyticsUser::SendTryShowUpdateCmp, formNumber);
}

} // namespace pindra::sdk
