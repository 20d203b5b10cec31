#pragma once

// The two ways in which a vendor follows the player's progress.

#include "sdk/analytics/game/IAnalyticsGameService.h"

namespace pindra::sdk {

class IAnalytics;

// Sends nothing but what a subclass asks for.
class AbstractAnalyticsGame : public IAnalyticsGame {
public:
    void NotifyLevelStart(int, std::string_view, const EventProperties&) override {}
    void NotifyLevelContinue(int, std::string_view, const EventProperties&) override {}
    void SendScreenShow(std::string_view, std::optional<int>, const EventProperties&) override {}
    void SendScreenAction(std::string_view, std::string_view, std::optional<int>, const EventProperties&) override {}

protected:
    explicit AbstractAnalyticsGame(IAnalytics& analytics) : _analytics(analytics) {}
    IAnalytics& Analytics() const { return _analytics; }

private:
    IAnalytics& _analytics;
};

// "af_level_achieved5", and so on up to 20, when the level is first completed. For Firebase and AppsFlyer.
class MilestoneAnalyticsGame final : public AbstractAnalyticsGame {
public:
    static constexpr int NotifyEveryNEvent = 5;
    static constexpr int MaxNotifyLevel = 20;

    MilestoneAnalyticsGame(const IAnalyticsGameService& gameService, IAnalytics& analytics)
        : AbstractAnalyticsGame(analytics), _gameService(gameService) {}

    void NotifyLevelCompleted(int level, std::string_view levelId, bool completed,
                              const EventProperties& data) override;

private:
    const IAnalyticsGameService& _gameService;
};

// Every start, continue, win and loss of every level, with the level's number and id before the caller's data.
class EveryLevelAnalyticsGame : public AbstractAnalyticsGame {
public:
    void NotifyLevelStart(int level, std::string_view levelId, const EventProperties& data) override;
    void NotifyLevelContinue(int level, std::string_view levelId, const EventProperties& data) override;
    void NotifyLevelCompleted(int level, std::string_view levelId, bool completed,
                              const EventProperties& data) override;

protected:
    using AbstractAnalyticsGame::AbstractAnalyticsGame;

private:
    EventProperties CreateLevelProperties(int level, std::string_view levelId, const EventProperties& data) const;
};

} // namespace pindra::sdk
