/*
 * Checks when reminders fire and which of them survive cancelling, a restart or a refused
 * permission. Reminders are first registered with the presenter and reach the system only through
 * ScheduleNotifications. The tests read the outcome from the data file in which scheduled
 * reminders are kept.
 */
#include "engine/assets/Json.h"
#include "sdk/notifications/NotificationPresenter.h"
#include "services/StandInBehaviour.h"
#include "support/EngineTest.h"
#include "support/TimeZone.h"

namespace pindra::tests {
namespace {

using services::NotificationsBehaviour;
using services::StandInBehaviour;

// It is noon on 1 March 2027.
class NotificationsTest : public EngineTest {
protected:
    static sdk::NotificationData Reminder(std::string identifier, sdk::SpawnTime time) {
        return {std::move(identifier), {"Title", "Text"}, time};
    }

    // Returns one field of each scheduled reminder in the order of the file. The identifier is
    // found there as "channel".
    std::vector<std::string> Scheduled(const char* field) const {
        std::vector<std::string> values;
        for (const Json& reminder : Json::parse(ReadDataFile("notifications.json")))
            values.push_back(reminder[field]);
        return values;
    }

    // Must stay above the presenter: members are created in the order of declaration, and the
    // presenter is built from it.
    sdk::AndroidNotifications notifier;
    sdk::NotificationPresenter presenter{notifier};
};

TEST_F(NotificationsTest, FireTimesFollowTheRules) {
    // At noon 18:40 is still to come today, but 9:05:30 has passed and moves to tomorrow. Hours
    // above 23 add days: 42 = 24 + 18 is tomorrow and 66 = 48 + 18 the day after. With the last
    // flag false only the minutes count from now, so 30 gives 12:30 and the 2 hours and 10 seconds
    // are ignored.
    const std::pair<sdk::SpawnTime, const char*> cases[]{
        {{18, 40, 0, false, true}, "2027-03-01T18:40:00"},  {{9, 5, 30, false, true}, "2027-03-02T09:05:30"},
        {{42, 40, 0, false, true}, "2027-03-02T18:40:00"},  {{66, 40, 0, false, true}, "2027-03-03T18:40:00"},
        {{2, 30, 10, false, false}, "2027-03-01T12:30:00"},
    };
    for (const auto& [time, expected] : cases) {
        // Scheduled and registered reminders are dropped separately. Without both calls the file
        // would also hold reminders of earlier cases.
        presenter.CancelScheduledNotifications();
        presenter.ClearNotifications();
        presenter.RegisterNotification(Reminder("daily", time));
        presenter.ScheduleNotifications();
        EXPECT_THAT(Scheduled("time"), ElementsAre(expected));
    }
}

TEST_F(NotificationsTest, AClockTimeHoldsWhenSummerTimeBegins) {
    const TimeZone zone(TimeZone::CentralEurope);
    // Thirty days after 1 March is 31 March, and summer time begins on the 28th. Adding 738
    // elapsed hours would give 19:40, so the days must be counted by the calendar.
    presenter.RegisterNotification(Reminder("daily", {18 + 24 * 30, 40, 0, true, true}));
    presenter.ScheduleNotifications();
    EXPECT_EQ(Json::parse(ReadDataFile("notifications.json")), Json::parse(R"([
        {"channel": "daily", "title": "Title", "text": "Text", "time": "2027-03-31T18:40:00", "repeats": true}])"));
}

TEST_F(NotificationsTest, AnIdentifierCancelsTheLastOneScheduledEvenInTheNextRun) {
    for (const int minutes : {10, 20, 30, 40})
        presenter.RegisterNotification(Reminder("lives", {.minutes = minutes}));
    // Takes out only the registration whose time matches too, leaving 10, 30 and 40 minutes to be
    // scheduled.
    presenter.CompleteNotification(Reminder("lives", {.minutes = 20}));
    presenter.ScheduleNotifications();

    Restart();
    presenter.CancelScheduledNotification("never scheduled");
    // One call cancels one reminder, the last scheduled under this identifier. That is the one for
    // 12:40, so 12:10 and 12:30 remain. The unknown identifier before it changes nothing.
    presenter.CancelScheduledNotification("lives");
    EXPECT_THAT(Scheduled("time"), ElementsAre("2027-03-01T12:10:00", "2027-03-01T12:30:00"));
    presenter.CancelScheduledNotifications();
    EXPECT_THAT(Scheduled("time"), IsEmpty());
}

TEST_F(NotificationsTest, ADenialDropsRegistrationsAndAFailedRequestChangesNothing) {
    // The behaviour is set before the request, and the short run gives the answer time to arrive
    // before the next registration.
    const auto request = [this](NotificationsBehaviour behaviour) {
        StandInBehaviour::Current().notifications = behaviour;
        presenter.RequestNotificationPermission();
        RunFor(0.2s);
    };

    request(NotificationsBehaviour::Fails);
    EXPECT_EQ(TakeErrors().size(), 1u);
    presenter.RegisterNotification(Reminder("after failure", {}));
    // The denial affects what is registered while it lasts. "after failure" was registered before
    // it and is still scheduled, and consent opens registration again.
    request(NotificationsBehaviour::Denied);
    presenter.RegisterNotification(Reminder("after denial", {}));
    request(NotificationsBehaviour::Allowed);
    presenter.RegisterNotification(Reminder("after consent", {}));

    presenter.ScheduleNotifications();
    EXPECT_THAT(Scheduled("channel"), ElementsAre("after failure", "after consent"));
}

} // namespace
} // namespace pindra::tests
