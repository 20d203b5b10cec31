/*
 * Declares three adapters that sit between the SDK's game, heartbeat and user services and one
 * IAnalytics. The services call them through their base interfaces, and the adapters answer by
 * sending events. They hold no data of their own beyond the reference to the analytics.
 */
#pragma once

// Telvio is the one vendor that hears of screens, heartbeats, the SDK's start-up and consent.

#include "sdk/analytics/game/AnalyticsGame.h"
#include "sdk/analytics/heartbeat/IHeartbeatService.h"
#include "sdk/analytics/user/UserAnalytics.h"

namespace pindra::sdk {

class TelvioGame final : public EveryLevelAnalyticsGame {
public:
    explicit TelvioGame(IAnalytics& analytics) : EveryLevelAnalyticsGame(analytics) {}

    void SendScreenShow(std::string_view screenName, std::optional<int> levelNumber,
                        const EventProperties& data) override;
    void SendScreenAction(std::string_view screenName, std::string_view screenActionName,
                          std::optional<int> levelNumber, const EventProperties& data) override;

private:
    // The shared end of both screen calls: properties holds what the call itself names, and data
    // what the game adds.
    void SendScreenEvent(std::string_view eventName, EventProperties properties, std::optional<int> levelNumber,
                         const EventProperties& data) const;
};

class TelvioHeartbeats final : public IAnalyticsHeartbeats {
public:
    explicit TelvioHeartbeats(IAnalytics& analytics) : _analytics(analytics) {}

    void SendHeartbeat(const HeartbeatData& beat) override;

private:
    // Not owned, so the analytics must outlive this adapter.
    IAnalytics& _analytics;
};

// Fills in the three reports that AbstractUserAnalytics leaves empty. The start of the program and
// the returns to it are sent by that base class.
class TelvioUser final : public AbstractUserAnalytics {
public:
    explicit TelvioUser(IAnalytics& analytics) : AbstractUserAnalytics(analytics) {}

    void SendVosselSdkInited(const VosselInitInfo& initInfo) override;
    void SendCmpClosed(const CmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
};

} // namespace pindra::sdk
