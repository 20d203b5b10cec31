/*
 * Passes level and screen calls on to the registered game adapters, and heartbeat calls to the
 * heartbeat service found through the locator. Level calls go to the adapters first and then raise
 * the shared event. A completion also updates the stored level, which the milestone adapter reads
 * back through this service. The locator has to be set before heartbeats or settings are asked
 * for.
 */
#include "sdk/analytics/game/AnalyticsGameService.h"

#include "engine/storage/Preferences.h"
#include "sdk/analytics/AnalyticsManagerSettings.h"
#include "sdk/analytics/heartbeat/IHeartbeatService.h"
#include "sdk/container/ServiceLocator.h"

namespace pindra::sdk {

IHeartbeatService& AnalyticsGameService::HeartbeatService() const {
    return _serviceLocator->Require<IHeartbeatService>();
}

bool AnalyticsGameService::IsLegacyEventSystemEnabled() const {
    // Settings are optional here: without them the legacy system counts as off.
    const auto* const settings = _serviceLocator->Resolve<AnalyticsManagerSettings>();
    return settings && settings->useLegacyEventSystem;
}

int AnalyticsGameService::LastNotifiedLevelCompleteValue() const {
    return Preferences::GetInt(CurrentNotifiedLevelCompletePrefsKey);
}

void AnalyticsGameService::AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) {
    // A game service is itself an IAnalyticsGame and would fit this parameter. It is named here to
    // be kept out, since a service holding itself would call itself without end.
    _analyticsGame.AddUnlessIs<IAnalyticsGameService>(std::move(analyticsGame));
}

void AnalyticsGameService::AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) {
    HeartbeatService().RegisterHeartbeatListener(std::move(analyticsHeartbeats));
}

void AnalyticsGameService::StartHeartbeatsCollecting() {
    HeartbeatService().StartCollecting();
}

void AnalyticsGameService::NotifyLevelStart(int level, std::string_view levelId, const EventProperties& data) {
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelStart, level, levelId, data);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::NotifyLevelContinue(int level, std::string_view levelId, const EventProperties& data) {
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelContinue, level, levelId, data);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::NotifyLevelCompleted(int level, std::string_view levelId, bool completed,
                                                const EventProperties& data) {
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelCompleted, level, levelId, completed, data);
    // Has to follow the adapters' call. If 10 were stored first, the milestone test 10 > 10 would
    // fail and the event be lost. A failed level leaves the value alone.
    if (completed)
        Preferences::SetInt(CurrentNotifiedLevelCompletePrefsKey, level);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::SendScreenShow(std::string_view screenName, std::optional<int> levelNumber,
                                          const EventProperties& data) {
    _analyticsGame.Call(&IAnalyticsGame::SendScreenShow, screenName, levelNumber, data);
}

void AnalyticsGameService::SendScreenAction(std::string_view screenName, std::string_view screenActionName,
                                            std::optional<int> levelNumber, const EventProperties& data) {
    _analyticsGame.Call(&IAnalyticsGame::SendScreenAction, screenName, screenActionName, levelNumber, data);
}

} // namespace pindra::sdk
