/*
 * Checks when an expiry timer makes its call, using a clock that the tests can run forward or move
 * by hand. The end time lives in a property outside the timer, so a new timer can pick up an end
 * saved by an earlier one. The fixture counts the calls over a whole test and does not reset them
 * between rounds.
 */
#include "framework/time/ExpireTimer.h"

#include "engine/core/WallClock.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

struct Clock final : Trackable, IDateTimeService {
    DateTime Now() const override { return WallClock::Now(); }
    DateTime Today() const override { return Now().Date(); }
};

class ExpireTimerTest : public EngineTest {
protected:
    ExpireTimer MakeTimer() {
        return {endTime, clock, 60s, [this] { ++calls; }};
    }

    Clock clock;
    ReactivePropertyDateTimeNullable endTime;
    int calls = 0;
};

// It calls in the frame after its end, and follows the device's clock, so that what reads zero has ended.
TEST_F(ExpireTimerTest, CallsOnceAsItsEndIsReachedWhereverTheDeviceClockIsSet) {
    ExpireTimer timer = MakeTimer();
    timer.SetupEndTime(false);
    // Setting up twice must not lead to two calls.
    timer.SetupEndTime(false);
    EXPECT_EQ(timer.GetDurationUntilEnd(), 60s);
    RunFor(59.99s);
    EXPECT_EQ(calls, 0);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timer.HasActualEndTime());

    timer.SetupEndTime(false);
    WallClock::Move(1h);
    EXPECT_FALSE(timer.IsTimerInProgress());
    RunFor(0.2s);
    EXPECT_EQ(calls, 2);

    timer.SetupEndTime(false);
    // The end now lies an hour and a minute ahead, so 61 seconds later almost an hour remains and
    // no call is due.
    WallClock::Move(-1h);
    RunFor(61s);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(timer.IsTimerInProgress());
}

TEST_F(ExpireTimerTest, ResumesOnlyASavedEndThatLiesAhead) {
    // An end that lies in the past or exactly now is not made up for. The counts are running
    // totals, which works because only the last case calls.
    for (const auto& [offset, expectedCalls] : {std::pair(-1s, 0), {0s, 0}, {30s, 1}}) {
        endTime.SetValue(clock.Now() + offset);
        const ExpireTimer timer = MakeTimer();
        RunFor(31s);
        EXPECT_EQ(calls, expectedCalls);
    }
}

TEST_F(ExpireTimerTest, NoCallComesOnceItIsEndedResetOrDisposed) {
    const std::function<void(ExpireTimer&)> endings[] = {[](ExpireTimer& timer) { timer.SetupEndTime(true); },
                                                         &ExpireTimer::Dispose, &ExpireTimer::ResetEndTime};
    for (const auto& end : endings) {
        ExpireTimer timer = MakeTimer();
        timer.SetupEndTime(false);
        end(timer);
        // One second longer than the timer runs, so a call that was not cancelled would show.
        RunFor(61s);
    }
    EXPECT_EQ(calls, 0);
    // The list ends with ResetEndTime, so this sees what that round leaves behind.
    EXPECT_FALSE(endTime.Value());
}

} // namespace
} // namespace pindra::tests
