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

TEST_F(ExpireTimerTest, CallsOnceAfterItsPeriodWhateverTheDeviceClockDoes) {
    ExpireTimer timer = MakeTimer();
    timer.SetupEndTime(false);
    timer.SetupEndTime(false);
    EXPECT_EQ(timer.GetDurationUntilEnd(), 60s);

    WallClock::Move(1h);
    EXPECT_FALSE(timer.IsTimerInProgress());
    RunFor(59.9s);
    EXPECT_EQ(calls, 0);
    RunFor(0.3s);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timer.HasActualEndTime());
}

TEST_F(ExpireTimerTest, ResumesOnlyASavedEndThatLiesAhead) {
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
        RunFor(61s);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(endTime.Value());
}

} // namespace
} // namespace pindra::tests
