/*
 * Tests an event that runs in cycles, an active period followed by a pause, in which levels won in
 * a row raise a score and milestones pay coins. Wins arrive as messages, and rewards are asked for
 * through the progression, while the activation keeps the times. Boots with a stated absence move
 * the clock, so the tests can compare a running game with a closed one. The score, the count of
 * events held and the period ends must all agree, because the count decides which reward a
 * milestone pays.
 */
#include "economy/coins/CoinsService.h"
#include "engine/storage/Preferences.h"
#include "framework/messages/MessageManager.h"
#include "game_support/EconomyTest.h"
#include "gameplay/flow/LevelMessages.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::tests {
namespace {

using namespace economy;
using namespace monetisation;
using enum WinStreakActivation::ActivationState;

class WinStreakTest : public EconomyTest {
protected:
    // A cycle is 600 seconds active and 5 inactive, 605 in all, and the times below are built on
    // that. The first milestone has two rewards, of 1 and 2 coins, so the coins paid tell which
    // event they came from. The player starts on level 12, where the event begins, and all of this
    // is set before the boot.
    WinStreakTest() {
        SetConfig("/WinStreakConfig", Json::parse(R"({"IsWinStreakFlowEnabled": true, "EnableFromLevelNumber": 12,
            "ActiveStateDurationInSec": 600, "InactiveStateDurationInSec": 5, "ProgressionConfig": {"Milestones": [
            {"Score": 3, "RewardList": [{"CoinsCount": 1}, {"CoinsCount": 2}]},
            {"Score": 5, "RewardList": [{"CoinsCount": 10}]}, {"Score": 10, "RewardList": [{"CoinsCount": 50}]}]}})"));
        options.initialPreferences = {{"LevelNumber", 12}};
        Boot();
    }

    static WinStreakService& Streak() { return ResolveService<WinStreakService>(); }
    static WinStreakActivation& Activation() { return Streak().Activation(); }
    static WinStreakProgression& Progression() { return Streak().Progression(); }

    static void Win(int levels) {
        while (levels-- > 0)
            DispatchMessage(gameplay::MessageGameLevelWin());
    }

    // Returns the gain and not the balance, so a second call shows whether anything was paid
    // twice.
    static int CollectCoins() {
        const int before = ResolveService<CoinsService>().Coins();
        Progression().TryAcquireRewardsAndHandleScore();
        return ResolveService<CoinsService>().Coins() - before;
    }
};

TEST_F(WinStreakTest, EachScoreHasItsStepAndFallsBackToItsMilestone) {
    // The step is counted from the milestone below: a score of 4 lies between 3 and 5, so it is 1
    // of 2, and losing brings it back to 3. Past the last milestone the step stays full, so 99
    // shows 5 of 5 and falls to 10. A score of 1 gives no warning of a loss, yet still drops to 0.
    const struct {
        int score, current, total;
        bool canLose;
        int afterLosing;
    } cases[] = {{0, 0, 3, false, 0}, {1, 1, 3, false, 0}, {2, 2, 3, true, 0}, {3, 3, 3, false, 3},
                 {4, 1, 2, true, 3},  {5, 2, 2, false, 5}, {7, 2, 5, true, 5}, {99, 5, 5, false, 10}};
    Streak().Join(true);
    for (const auto& [score, current, total, canLose, afterLosing] : cases) {
        SCOPED_TRACE(score);
        Progression().SetCurrentScore(score);
        const auto step = Progression().GetCurrentProgressBetweenMilestones();
        EXPECT_EQ(std::pair(step.current, step.total), std::pair(current, total));
        EXPECT_EQ(Progression().CanLoseWinStreakProgress(), canLose);
        Progression().LoseWinStreakProgress();
        EXPECT_EQ(Progression().CurrentScore(), afterLosing);
    }

    // One who has left the event, or whose event has ended, keeps his score, and is not warned of a loss.
    Progression().SetCurrentScore(4);
    Streak().Join(false);
    EXPECT_FALSE(Progression().CanLoseWinStreakProgress());
    Progression().LoseWinStreakProgress();
    EXPECT_EQ(Progression().CurrentScore(), 4);
}

TEST_F(WinStreakTest, MilestonesPayOnceInOneWriteAndOnlyAfterJoining) {
    Activation().HandleActivation();
    // The event is active but the player has not joined, so these wins do not count, then or
    // later.
    Win(3);
    EXPECT_EQ(Progression().CurrentScore(), 0);

    Streak().Join(true);
    // A score of 6 passes two milestones, 3 and 5, which pay 1 + 10 = 11 coins in a single write.
    Win(6);
    int writes = 0;
    const Subscription watch = Preferences::Flushed().Subscribe([&](const auto&) { ++writes; });
    EXPECT_EQ(CollectCoins(), 11);
    EXPECT_EQ(writes, 1);

    // The score falls back onto milestone 5, which must not make it payable again.
    Progression().LoseWinStreakProgress();
    EXPECT_EQ(CollectCoins(), 0);
    // The score now goes past 10, and the last milestone pays its 50 alone.
    Win(20);
    EXPECT_EQ(CollectCoins(), 50);
}

// So that a payout broken off between two of them neither pays one twice nor skips one.
TEST_F(WinStreakTest, EachMilestonePaysInTurnInAWriteOfItsOwn) {
    Activation().HandleActivation();
    Streak().Join(true);
    Win(12);
    int writes = 0;
    const Subscription watch = Preferences::Flushed().Subscribe([&](const auto&) { ++writes; });
    // Gives back whether the milestone was paid and the coins gained, so a refusal that still
    // pays, or a payment without coins, is caught.
    const auto pay = [](int score) {
        const int before = ResolveService<CoinsService>().Coins();
        const bool isPaid = Progression().TryAcquireReward(score);
        return std::pair(isPaid, ResolveService<CoinsService>().Coins() - before);
    };

    EXPECT_EQ(Progression().GetNextReward().value().score, 3);
    EXPECT_EQ(pay(5), std::pair(false, 0)) << "not before the one below it";
    EXPECT_EQ(pay(3), std::pair(true, 1));
    EXPECT_EQ(pay(3), std::pair(false, 0));
    // Three calls but one write: the two refusals leave storage untouched, and the last seen score
    // moves to 3 with the payment.
    EXPECT_EQ(std::pair(writes, Progression().LastSeenScore()), std::pair(1, 3));

    // The boot stands for the break between two milestones. What was paid is read back from
    // storage, and 5 is next in turn.
    Boot();
    EXPECT_EQ(pay(5), std::pair(true, 10));
    EXPECT_EQ(pay(10), std::pair(true, 50));
    EXPECT_FALSE(Progression().GetNextReward());
    EXPECT_EQ(Progression().LastSeenScore(), 10);
}

// Each period begins where the last ended, whether the game runs, is closed or is away for whole cycles; only the
// first event waits to be asked for.
TEST_F(WinStreakTest, TheCycleKeepsToItsTimesWhetherTheGameRunsOrNot) {
    const auto coins = [] { return ResolveService<CoinsService>().Coins(); };
    // One level below the start of the event, so asking for it does nothing. On level 12 a second
    // passes and it still waits to be asked.
    ResolveService<ProgressLevelService>().DebugForceSetLevel(11);
    EXPECT_FALSE(Activation().HandleActivation());
    ResolveService<ProgressLevelService>().IncrementLevel();
    RunFor(1s);
    EXPECT_EQ(Activation().CurrentActivationState(), None);
    EXPECT_TRUE(Activation().HandleActivation());
    Activation().NoteScreenShown();
    const DateTime firstEnd = Activation().ActiveStateEndTime();
    Streak().Join(true);
    Win(4);

    // 599 of the 600 seconds pass with the game closed, which leaves 1.
    Boot(599s);
    EXPECT_FALSE(Activation().HandleActivation());
    EXPECT_EQ(Streak().TryGetActiveExpireTime(), 1s);

    const int coinsBefore = coins();
    // The last second of the event and 2 of the pause pass while away. The pause is counted from
    // the event's own end and not from this boot, so it ends at firstEnd + 5 seconds.
    Boot(3s);
    EXPECT_EQ(Activation().CurrentActivationState(), Inactive) << "over as the game loads, before any screen";
    EXPECT_EQ(Activation().InactiveStateEndTime(), firstEnd + 5s);
    EXPECT_FALSE(Streak().IsUserJoined());
    EXPECT_EQ(coins(), coinsBefore) << "the pause leaves them for its screen to show";
    EXPECT_EQ(CollectCoins(), 1) << "the rewards that the event showed, though the pause has counted it";
    // Paying out clears the score and the last seen score for the next event, while the best score
    // of 4 stays.
    EXPECT_EQ(std::tuple(Progression().CurrentScore(), Progression().LastSeenScore(), Progression().BestScore()),
              std::tuple(0, 0, 4));
    EXPECT_TRUE(Activation().HandleActivation()) << "the change waits to be shown";
    Activation().NoteScreenShown();

    int completions = 0;
    const Subscription watch = Streak().EventAnyActivationTimerCompleted.Subscribe([&] {
        ++completions;
        EXPECT_EQ(Activation().CurrentActivationState(), Active) << "moved before anybody hears of it";
    });
    // About 3 seconds of the pause are left, so this runs just past its end, and the new event
    // ends 5 + 600 seconds after the first.
    RunFor(3.05s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Activation().ActiveStateEndTime(), firstEnd + 605s);
    EXPECT_TRUE(Activation().IsScreenDue());
    Streak().Join(true);
    Win(3);
    // The second event pays the second of the two rewards at score 3, which is 2 coins.
    EXPECT_EQ(CollectCoins(), 2) << "the next event turns the rewards";

    // Away for ten cycles and a half: the event that runs now is the one that the times give, and the events that ran
    // meanwhile have been counted.
    Boot(10 * 605s + 300s);
    EXPECT_EQ(Activation().CurrentActivationState(), Active);
    EXPECT_EQ(Activation().ActiveStateEndTime(), firstEnd + 11 * 605s);
    EXPECT_EQ(Activation().HeldOccasionsCount(), 11);
    EXPECT_EQ(Progression().CurrentScore(), 0);
}

// However long the player stays away, a milestone pays what the event that he won it in showed; the pause that holds
// it has no time left to show, and once paid it counts the events that ran meanwhile.
TEST_F(WinStreakTest, AMilestonePaysWhatItsOwnEventShowedAfterAnyAbsence) {
    Activation().HandleActivation();
    for (const int cyclesAway : {1, 2, 3}) {
        SCOPED_TRACE(cyclesAway);
        Activation().NoteScreenShown();
        ASSERT_EQ(Activation().CurrentActivationState(), Active);
        const int held = Activation().HeldOccasionsCount();
        Streak().Join(true);
        Win(3);

        // The rest of the event, then whole cycles, then 300 seconds: 5 of pause and 295 of the
        // event that would be running. That event has 600 - 295 = 305 seconds left, as checked at
        // the end.
        Boot(*Streak().TryGetActiveExpireTime() + cyclesAway * 605s + 300s);
        EXPECT_EQ(Activation().CurrentActivationState(), Inactive);
        EXPECT_EQ(Streak().TryGetActiveExpireTime(), std::nullopt);
        // An even count pays the first reward and an odd one the second. The count is 0, 2 and 5
        // in the three rounds, so they pay 1, 1 and 2 coins.
        EXPECT_EQ(CollectCoins(), held % 2 == 0 ? 1 : 2);

        EXPECT_TRUE(Activation().HandleActivation());
        // Its own event and those that passed while away are added only now: in the first round 0
        // + 1 + 1 = 2. Counting them before the payout would have changed the reward.
        EXPECT_EQ(Activation().HeldOccasionsCount(), held + 1 + cyclesAway);
        EXPECT_EQ(Streak().TryGetActiveExpireTime(), 305s);
    }
}

// A record from elsewhere may hold any count of events. The debug panel's end, too, ends a period at once.
TEST_F(WinStreakTest, AnyHeldCountPaysAndTheDebugEndMovesTheCycleAtOnce) {
    // The count is the lowest value of a 32-bit int, which is negative and cannot be negated. It
    // is even, so the first reward is due, and the score of 3 above a last seen score of 0 leaves
    // one milestone to pay.
    options.initialPreferences.insert(
        {"SaveDataWinStreak",
         R"({"ActiveStateEndTime": {"Value": null}, "InactiveStateEndTime": {"Value": "2027-03-01T12:30:00"},
             "CurrentScore": {"Value": 3}, "LastSeenScore": {"Value": 0}, "HeldOccasionsCount": {"Value": -2147483648},
             "Version": "1.0"})"});
    Boot();
    EXPECT_EQ(Activation().CurrentActivationState(), Inactive);
    EXPECT_EQ(CollectCoins(), 1);

    Activation().DebugEndInactiveState();
    EXPECT_EQ(Activation().CurrentActivationState(), Active);
    // The new period starts at the moment of the forced end and has its full length, 600 seconds
    // here and 5 for the pause below.
    EXPECT_EQ(Streak().TryGetActiveExpireTime(), 600s);
    Activation().DebugEndActiveState();
    EXPECT_EQ(Activation().CurrentActivationState(), Inactive);
    EXPECT_EQ(Streak().TryGetActiveExpireTime(), 5s);
}

} // namespace
} // namespace pindra::tests
