/*
 * Declares the hub between the game and its analytics adapters: it holds the adapters and reaches
 * everything else through the service locator. It keeps no level progress in memory, as that goes
 * to the preferences.
 */
#pragma once

#include "sdk/analytics/AdapterSet.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/container/BindInfo.h"

namespace pindra::sdk {

class AnalyticsGameService final : public IAnalyticsGameService, public IResolvable {
public:
    // Names a value that outlives the run. Under another key, installed games would no longer find
    // their last completed level.
    static constexpr const char* CurrentNotifiedLevelCompletePrefsKey = "CurrentNotifiedLevelCompleteKey";

    // Keeps only a pointer, so the locator must outlive this service.
    void ResolveDependencies(ServiceLocator& serviceLocator) override { _serviceLocator = &serviceLocator; }

    IHeartbeatService& HeartbeatService() const override;
    bool IsLegacyEventSystemEnabled() const override;
    int LastNotifiedLevelCompleteValue() const override;

    void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) override;
    void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) override;
    void StartHeartbeatsCollecting() override;

    void NotifyLevelStart(int level, std::string_view levelId, const EventProperties& data) override;
    void NotifyLevelContinue(int level, std::string_view levelId, const EventProperties& data) override;
    void NotifyLevelCompleted(int level, std::string_view levelId, bool completed,
                              const EventProperties& data) override;
    void SendScreenShow(std::string_view screenName, std::optional<int> levelNumber,
                        const EventProperties& data) override;
    void SendScreenAction(std::string_view screenName, std::string_view screenActionName,
                          std::optional<int> levelNumber, const EventProperties& data) override;

private:
    // Null until ResolveDependencies has run; the heartbeat and settings methods dereference it
    // without a check.
    ServiceLocator* _serviceLocator = nullptr;
    AdapterSet<IAnalyticsGame> _analyticsGame;
};

} // namespace pindra::sdk
