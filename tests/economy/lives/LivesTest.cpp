/*
 * Covers the lives count, its refill timer and infinite lives, with restarts after a given time
 * away and with the out-of-lives popup. The fixture sets a refill of 60 seconds a life before it
 * boots, so an empty stock of five takes 300 seconds. Lives and timer are resolved anew at each
 * use, because many tests boot again midway.
 */
#include "economy/app/PanelNames.h"
#include "economy/lives/LivesService.h"
#include "engine/core/WallClock.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "game_support/EconomyTest.h"
#include "gameplay/flow/LevelMessages.h"

namespace pindra::tests {
namespace {

using namespace economy;

class LivesTest : public EconomyTest {
protected:
    LivesTest() {
        SetConfig("/LivesConfig/LiveRefillDurationInSec", 60);
        Boot();
    }

    static LivesService& Lives() { return ResolveService<LivesService>(); }
    static LivesTimer& Timer() { return Lives().Timer(); }
    // The answer is written only once the check finishes, so the optional must outlive the task.
    // Until then it stays empty, which is how a test sees that the check is still waiting.
    static Task<> Check(std::optional<bool>* answer) { *answer = co_await Lives().AsyncCheckLives(); }
};

TEST_F(LivesTest, TimeAwayIsPaidOutAndWhatIsLeftOfAPeriodCounts) {
    // Time away, lives afterwards and time until full, starting from none. After 150.5 s two lives
    // are paid and 30.5 s of the third period count, leaving 149.5 s, reported as 150 s. A clock
    // set back an hour lengthens the wait by that hour, and 900 years still give just five lives.
    const std::tuple<Seconds, int, std::optional<TimeSpan>> cases[] = {
        {59s, 0, 241s},      {60s, 1, 240s}, {150.5s, 2, 150s},
        {-1h, 0, 1h + 300s}, {10min, 5, {}}, {24h * 365 * 900, 5, {}},
    };
    for (const auto& [away, lives, untilFull] : cases) {
        // Filling up and then removing more than there are starts each case at zero with a fresh
        // refill period.
        Lives().AddLives(5);
        Lives().RemoveLives(7);
        Boot(away);
        EXPECT_EQ(Lives().Lives(), lives) << away.count();
        EXPECT_EQ(Timer().TryGetRefillToMaxTimeSpan(), untilFull) << away.count();
    }
}

TEST_F(LivesTest, ARefillIsOneWriteAndAnnouncesTheTrueOutlook) {
    Lives().RemoveLives(3);
    int writes = 0;
    Seconds untilFull{};
    const Subscription flushes = Preferences::Flushed().Subscribe(
        [&](const auto& keys) { writes += std::ranges::count(keys, "SaveDataLives"); });
    // The outlook is read inside the callback, so the timer must have counted the new life before
    // it announces: two missing lives make 120 s.
    const Subscription outlook = Timer().EventRefillToMaxStateUpdated.Subscribe(
        [&] { untilFull = Timer().TryGetRefillToMaxTimeSpan().value(); });

    RunFor(60.2s);
    EXPECT_EQ(Lives().Lives(), 3);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(untilFull, 120s);
}

TEST_F(LivesTest, InfiniteLivesStackAcrossRestartsAndReportTheirEnd) {
    const DateTime start = WallClock::Now();
    Timer().TryApplyInfinity(1800);
    Boot(10min);
    // The time is added to the end and not to now: 1800 + 3601 = 5401 s from the start, whatever
    // passed in between.
    Timer().TryApplyInfinity(3601);
    EXPECT_EQ(Timer().TryGetInfinityEndTime(), start + 5401s);

    Lives().CheckInfinityOrRemoveLives(1, "level_exit");
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Boot(2h);
    Lives().CheckInfinityOrRemoveLives(1, "level_exit");
    EXPECT_EQ(Lives().Lives(), 4);
    // Infinity ran out while away, so its end is reported before the spend, with the stacked
    // length of 5401 s as 1h30m1s.
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(HasSubstr(R"("infinite_lives_are_stopped_1h30m1s","current_value":1000005,"value":1000000)"),
                    HasSubstr(R"(spend {"name":"lives","placement":"level_exit","current_value":5,"value":1)")));
}

TEST_F(LivesTest, DuringInfiniteLivesTheRefillGoesOnUnseen) {
    Lives().RemoveLives(2);
    Timer().TryApplyInfinity(3600);
    const Subscription countdown = Timer().EventRefillTimerUpdated.Subscribe([](TimeSpan) { ADD_FAILURE(); });
    RunFor(61s);
    EXPECT_EQ(Lives().Lives(), 4);
    // The cached span is that of infinity, about 3539 s; the refill's own could not exceed a
    // minute.
    EXPECT_GT(Timer().CachedTimeSpan(), 58min);

    Timer().CancelInfinity();
    EXPECT_FALSE(Timer().IsInfinityActive());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(LivesTest, WithoutALifeTheCheckAnswersWhenItsPopupCloses) {
    // The infinity case must stay last, as the check after the loop relies on its 60 seconds still
    // running.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {}, false}, {[] { Lives().AddLives(1); }, true}, {[] { Timer().TryApplyInfinity(60); }, true}};
    for (const auto& [meanwhile, mayStart] : cases) {
        Lives().RemoveLives(5);
        std::optional<bool> answer;
        Check(&answer).Forget();
        EXPECT_THAT(UI::Instance()->ShownPopupIds(), ElementsAre("OutOfLivesPopup"));

        // Closing some other popup must not answer the check.
        UI::Instance()->ClosePopup(PopupName::StorePopup);
        RunFrames(2);
        EXPECT_FALSE(answer);

        meanwhile();
        UI::Instance()->ClosePopup(PopupName::OutOfLivesPopup);
        RunFrames(2);
        EXPECT_EQ(answer, mayStart);
    }

    std::optional<bool> duringInfinity;
    Check(&duringInfinity).Forget();
    EXPECT_EQ(duringInfinity, true);
    EXPECT_THAT(UI::Instance()->ShownPopupIds(), IsEmpty());
}

TEST_F(LivesTest, LeavingCanBeFreeUntilTheFirstAction) {
    EXPECT_TRUE(Lives().CanRemoveLivesByFirstActionOnLevel());
    SetConfig("/LivesConfig/IsWaitForFirstActionOnLevel", true);
    Boot();
    DispatchMessage(gameplay::MessageGamePerformedFirstActionOnLevel{});
    EXPECT_TRUE(Lives().CanRemoveLivesByFirstActionOnLevel());
    // A restart makes leaving free again until the next action.
    DispatchMessage(gameplay::MessageGameLevelRestartCompleted{});
    EXPECT_FALSE(Lives().CanRemoveLivesByFirstActionOnLevel());
}

} // namespace
} // namespace pindra::tests
