/*
 * Checks which reminders are left scheduled as the player leaves and returns. A test boots the
 * game, completes the permission setup, moves the focus, then reads the service's effect from
 * notifications.json, so the file is the evidence and not the service's memory.
 */
#include "game_support/EconomyTest.h"
#include "monetisation/reminders/NotificationsService.h"

namespace pindra::tests {
namespace {

class RemindersTest : public EconomyTest {
protected:
    void BootAndAsk(Seconds away = 0s) {
        Boot(away);
        // The setup is a coroutine, so frames are run until it ends. A failed ASSERT leaves this
        // helper alone, and the calling test goes on.
        const TaskHandle setup =
            ResolveService<monetisation::NotificationsService>().CoHandlePermissionAndCompleteSetup().Start();
        ASSERT_TRUE(RunUntil([&] { return !setup.IsRunning(); }, 1s));
    }

    Json Scheduled() const { return Json::parse(ReadDataFile("notifications.json")); }
};

TEST_F(RemindersTest, LeavingSchedulesTheDailySeriesAndComingBackCancelsIt) {
    SetConfig("/NotificationsConfig/DailyNotifications",
              Json::parse(R"([{"Title": "common.on"}, {"Title": "common.off"}])"));
    BootAndAsk();
    SetFocused(false);

    const Json series = Scheduled();
    ASSERT_EQ(series.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(series[i]["channel"], "daily_return_id");
        // Days run from 2027-03-02 for i = 0 to 2027-03-08 for i = 6, and the last one alone
        // repeats.
        EXPECT_EQ(series[i]["time"], fmt::format("2027-03-0{}T18:40:00", i + 2));
        EXPECT_EQ(series[i]["repeats"], i == 6);
        if (i % 2 == 1)
            EXPECT_NE(series[i]["title"], series[i - 1]["title"]);
    }
    SetFocused(true);
    EXPECT_THAT(Scheduled(), IsEmpty());

    SetFocused(false);
    BootAndAsk(48h);
    EXPECT_THAT(Scheduled(), IsEmpty());
    SetFocused(false);
    // Counted from the new leaving day: 48 hours later the first reminder moves from 03-02 to
    // 03-04.
    EXPECT_EQ(Scheduled()[0]["time"], "2027-03-04T18:40:00");
}

TEST_F(RemindersTest, WithoutThePermissionTheStartGoesOnAndNothingIsScheduled) {
    for (const char* behaviour : {"denied", "fails"}) {
        WriteDataFile("services.json", JsonText({{"notifications", behaviour}}));
        BootAndAsk();
        SetFocused(false);
        EXPECT_THAT(Scheduled(), IsEmpty()) << behaviour;
    }
}

} // namespace
} // namespace pindra::tests
