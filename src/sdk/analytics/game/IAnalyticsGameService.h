#pragma once

#include "engine/core/Event.h"
#include "sdk/analytics/EventProperties.h"

#include <memory>
#include <optional>

namespace pindra::sdk {

class IAnalyticsHeartbeats;
class IHeartbeatService;

// Hears about levels and screens. `data` holds the caller's further properties.
class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;

    virtual void NotifyLevelStart(int level, std::string_view levelId, const EventProperties& data) = 0;
    virtual void NotifyLevelContinue(int level, std::string_view levelId, const EventProperties& data) = 0;

    // A level that is not `completed` was failed.
    virtual void NotifyLevelCompleted(int level, std::string_view levelId, bool completed,
                                      const EventProperties& data) = 0;

    virtual void SendScreenShow(std::string_view screenName, std::optional<int> levelNumber,
                                const EventProperties& data) = 0;
    virtual void SendScreenAction(std::string_view screenName, std::string_view screenActionName,
                                  std::optional<int> levelNumber, const EventProperties& data) = 0;
};

class IAnalyticsGameService : public IAnalyticsGame {
public:
    virtual IHeartbeatService& HeartbeatService() const = 0;
    virtual bool IsLegacyEventSystemEnabled() const = 0;

    // Kept between runs. While the adapters hear of a completion, this is still the one before it.
    virtual int LastNotifiedLevelCompleteValue() const = 0;

    virtual void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> analyticsGame) = 0;
    virtual void AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> analyticsHeartbeats) = 0;
    virtual void StartHeartbeatsCollecting() = 0;

    // After each level event, but not after a screen event.
    Event<> OnAnyEventSent;
};

} // namespace pindra::sdk
