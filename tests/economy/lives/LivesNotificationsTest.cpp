/*
 * Checks which lives reminders are scheduled when the player leaves the game, by reading the
 * notifications file it writes. Each test boots at a fixed time, changes lives or infinite lives,
 * and then takes the focus away and gives it back. The expected times rest on a refill of ten
 * minutes a life.
 */
#include "economy/lives/LivesService.h"
#include "engine/core/WallClock.h"
#include "game_support/EconomyTest.h"
#include "monetisation/reminders/NotificationsService.h"

namespace pindra::tests {
namespace {

using namespace economy;

class LivesNotificationsTest : public EconomyTest {
protected:
    void BootAt(std::string_view time) {
        // The running game ends first, so that the new start time holds for the whole of the next
        // boot.
        Quit();
        options.startTime = DateTime::Parse(time);
        Boot();
        ResolveService<monetisation::NotificationsService>().CoHandlePermissionAndCompleteSetup().Forget();
        RunFor(0.5s);
    }

    // Leaves the game for a moment, and gives the channel and time of the lives reminders that were scheduled then.
    std::vector<std::string> RemindersWhileAway() {
        // The file is read while the game is still out of focus, and focus returns afterwards so
        // that the next call is a fresh departure.
        SetFocused(false);
        std::vector<std::string> reminders;
        for (const Json& entry : Json::parse(ReadDataFile("notifications.json"))) {
            if (const std::string channel = entry["channel"]; channel.starts_with("lives"))
                reminders.push_back(channel + " " + entry["time"].get<std::string>());
        }
        SetFocused(true);
        return reminders;
    }

    static LivesService& Lives() { return ResolveService<LivesService>(); }
};

TEST_F(LivesNotificationsTest, TheyFollowTheRefillAndInfiniteLives) {
    BootAt("2027-03-01T10:00:00");
    Lives().RemoveLives(3);
    EXPECT_THAT(RemindersWhileAway(), ElementsAre("lives_max_refill_id 2027-03-01T10:30:00"));

    // Too short for its own reminder, and over before lives are full.
    Lives().Timer().TryApplyInfinity(20 * 60);
    EXPECT_THAT(RemindersWhileAway(), ElementsAre("lives_max_refill_id 2027-03-01T10:30:00"));

    // This stacks on the 20 minutes, so infinity ends at 10:20 the next day and its reminder comes
    // half an hour earlier, at 09:50. Lives fill up during infinity, so the refill reminder goes.
    Lives().Timer().TryApplyInfinity(24 * 3600);
    EXPECT_THAT(RemindersWhileAway(), ElementsAre("lives_infinity_id 2027-03-02T09:50:00"));

    Lives().Timer().CancelInfinity();
    Lives().AddLives(3);
    EXPECT_THAT(RemindersWhileAway(), IsEmpty());
}

TEST_F(LivesNotificationsTest, NoneComesADayLate) {
    BootAt("2027-03-01T23:55:00");
    Lives().Timer().TryApplyInfinity(3600);
    WallClock::Move(10min);
    EXPECT_THAT(RemindersWhileAway(), ElementsAre("lives_infinity_id 2027-03-02T00:25:00"));

    // It is 00:35, past the reminder's 00:25, though infinity lasts until 00:55. The missed
    // reminder is dropped and not moved to the next day.
    WallClock::Move(30min);
    EXPECT_THAT(RemindersWhileAway(), IsEmpty());
}

} // namespace
} // namespace pindra::tests
