/*
 * Turns level notifications into named events on the analytics object each adapter was constructed
 * with. The milestone adapter asks the game service whether a completion is worth reporting, while
 * the every-level adapter first merges the level's own properties with the caller's.
 */
#include "sdk/analytics/game/AnalyticsGame.h"

#include "engine/core/TypeName.h"
#include "sdk/Vossel.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

void MilestoneAnalyticsGame::NotifyLevelCompleted(int level, std::string_view, bool completed,
                                                  const EventProperties& data) {
    // Levels 5, 10, 15 and 20 pass. Level 12 fails the remainder test and level 25 the ceiling.
    const bool isMilestone = level <= MaxNotifyLevel && level % NotifyEveryNEvent == 0;
    // With 9 stored, level 10 is news and level 5 is not. The legacy system skips this comparison.
    const bool isNews =
        _gameService.IsLegacyEventSystemEnabled() || level > _gameService.LastNotifiedLevelCompleteValue();
    if (completed && isMilestone && isNews)
        Analytics().SendEvent(fmt::format("af_level_achieved{}", level), data);
}

void EveryLevelAnalyticsGame::NotifyLevelStart(int level, std::string_view levelId, const EventProperties& data) {
    Analytics().SendEvent("game_start_level", CreateLevelProperties(level, levelId, data));
}

void EveryLevelAnalyticsGame::NotifyLevelContinue(int level, std::string_view levelId, const EventProperties& data) {
    Analytics().SendEvent("game_continue_level", CreateLevelProperties(level, levelId, data));
}

void EveryLevelAnalyticsGame::NotifyLevelCompleted(int level, std::string_view levelId, bool completed,
                                                   const EventProperties& data) {
    Analytics().SendEvent(completed ? "game_complete_level" : "game_fail_level",
                          CreateLevelProperties(level, levelId, data));
}

EventProperties EveryLevelAnalyticsGame::CreateLevelProperties(int level, std::string_view levelId,
                                                               const EventProperties& data) const {
    // A blank id falls back to the number, so level 7 gets the id "7".
    EventProperties properties{{"level_number", level},
                               {"level_id", IsBlank(levelId) ? std::to_string(level) : std::string(levelId)}};
    for (const auto& [key, value] : data) {
        // A key that is refused costs only that entry: the error names the concrete subclass, and
        // the event still goes out.
        if (!properties.Add(key, value))
            LogError("{} already contain key {}", TypeName(typeid(*this)), key);
    }
    return properties;
}

} // namespace pindra::sdk
