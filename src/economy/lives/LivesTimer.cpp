/*
 * Turns two saved end times into refilled lives and countdown events. Each loop reads its end time
 * afresh at every pass, so starting, extending or clearing a timer is just a write to the record,
 * with no loop to restart. The refill calls back into the lives service to add lives, which in
 * turn clears the refill timer once they are full. Both loops share the cached span, and infinite
 * lives take precedence in it.
 */
#include "economy/lives/LivesTimer.h"

#include "economy/lives/LivesService.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/storage/Preferences.h"
#include "monetisation/analytics/AnalyticsKeys.h"

namespace pindra::economy {

namespace {

constexpr auto PassInterval = 125ms;

} // namespace

void LivesTimer::Initialize(LivesService& livesService, IDateTimeService& dateTimeService,
                            monetisation::AnalyticsWrapperService& analyticsService, SaveModelLives& saveModelLives) {
    _lives = livesService;
    _clock = dateTimeService;
    _analytics = analyticsService;
    _model = saveModelLives;

    // Starts a period when lives are missing and no end time was saved. A saved one is left for
    // the first pass of the loop, which pays out what is overdue.
    TryStartRefillTimer();
    AsyncUpdateRefill().Forget();
    AsyncUpdateInfinity().Forget();
}

std::chrono::seconds LivesTimer::RefillDuration() const {
    return std::chrono::seconds(_lives->Config().LiveRefillDurationInSec);
}

void LivesTimer::TryStartRefillTimer(Seconds shiftTimeAhead) {
    // With a period of 60 s and a shift of 10 s, the end lies 50 s from now.
    if (!Data().NextLiveRefillCompleteTime.Value() && !_lives->IsMaxCount())
        Data().NextLiveRefillCompleteTime.SetValue(_clock->Now() + (RefillDuration() - shiftTimeAhead));
}

void LivesTimer::TryCancelRefillTimer() {
    if (_lives->IsMaxCount())
        ClearRefillTimer();
}

void LivesTimer::ClearRefillTimer() {
    Data().NextLiveRefillCompleteTime.SetValue(std::nullopt);
}

std::optional<TimeSpan> LivesTimer::TryGetRefillToMaxTimeSpan() const {
    const std::optional<DateTime> next = Data().NextLiveRefillCompleteTime.Value();
    if (!next)
        return std::nullopt;
    // The running period yields one life, hence the 1 taken off. With 2 of 5 lives, 20 s left and
    // a period of 60 s, 2 further periods follow, which makes 140 s.
    const double furtherLives = _lives->Config().MaxLivesCount - 1.0 - _lives->Lives();
    return *next + furtherLives * RefillDuration() - _clock->Now();
}

// Guarded, so that a listener that throws does not stop lives for the rest of the run.
Task<> LivesTimer::AsyncUpdateRefill() {
    while (true) {
        if (const std::optional<DateTime> end = Data().NextLiveRefillCompleteTime.Value())
            Log::Guard("the refill of lives", [&] { UpdateRefill(*end); });
        // Read again, because the pass may have moved or cleared the end time.
        co_await Delay(UntilNextPass(Data().NextLiveRefillCompleteTime.Value()));
    }
}

// The pass after the last lands on the end, so that a countdown never waits at zero for the loop to come round.
Seconds LivesTimer::UntilNextPass(std::optional<DateTime> end) const {
    // With 3 s left the wait is 125 ms, with 40 ms left it is 40 ms, and past the end it is zero.
    return end ? std::clamp<Seconds>(*end - _clock->Now(), 0s, PassInterval) : PassInterval;
}

// Lives are paid out during infinite lives as well; only the countdown is withheld, so that it
// does not overwrite the cached span of the other loop.
void LivesTimer::UpdateRefill(DateTime end) {
    const TimeSpan remaining = end - _clock->Now();
    if (remaining <= TimeSpan::zero()) {
        PayOut(-remaining);
        // The next period shows at once, rather than the one that has just ended.
        if (const std::optional<DateTime> next = Data().NextLiveRefillCompleteTime.Value(); next && *next > end)
            UpdateRefill(*next);
    } else if (!IsInfinityActive()) {
        _cachedTimeSpan = remaining;
        EventRefillTimerUpdated.Raise(remaining);
    }
}

// The next period starts before the lives are added, so that whoever hears of them finds the right end time.
void LivesTimer::PayOut(TimeSpan overdue) {
    const Preferences::Transaction countAndTimer;
    const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(overdue);
    ClearRefillTimer();
    // Works only after the clear above, since a running timer is not replaced. If 130 s are
    // overdue at a period of 60 s, 10 s count towards the next period and 130 / 60 + 1 = 3 lives
    // are added. Should that fill the lives, AddLives clears this new timer again.
    TryStartRefillTimer(wholeSeconds % RefillDuration());
    _lives->AddLives(Saturate(wholeSeconds / RefillDuration() + 1));
}

void LivesTimer::TryApplyInfinity(int durationInSec) {
    if (durationInSec < 1)
        return;

    const Preferences::Transaction endAndDuration;
    // A grant of 3600 s with 600 s left of an earlier 1800 s leaves 4200 s to run, while the
    // applied sum becomes 5400 s.
    const DateTime start = TryGetInfinityEndTime().value_or(_clock->Now());
    Data().LivesInfinityEndTime.SetValue(start + std::chrono::seconds(durationInSec));
    ReactivePropertyInt& applied = Data().LivesInfinityAppliedDurationInSec;
    applied.SetValue(SaturatingAdd(applied.Value(), durationInSec));

    EventInfinityStateUpdated.Raise(true);
    // The refill did not move, but the reminder for full lives is dropped if infinite lives
    // outlast it, so its listener has to look again.
    EventRefillToMaxStateUpdated.Raise();
}

void LivesTimer::CancelInfinity() {
    if (IsInfinityActive())
        ClearInfinityTimer();
}

// The sum is reset together with the end time, so the next grant starts a new run from zero.
void LivesTimer::ClearInfinityTimer() {
    const Preferences::Transaction endAndDuration;
    Data().LivesInfinityEndTime.SetValue(std::nullopt);
    Data().LivesInfinityAppliedDurationInSec.SetValue(0);
    EventInfinityStateUpdated.Raise(false);
}

Task<> LivesTimer::AsyncUpdateInfinity() {
    while (true) {
        if (const std::optional<DateTime> end = TryGetInfinityEndTime())
            Log::Guard("infinite lives", [&] { UpdateInfinity(*end); });
        co_await Delay(UntilNextPass(TryGetInfinityEndTime()));
    }
}

void LivesTimer::UpdateInfinity(DateTime end) {
    if (const TimeSpan remaining = end - _clock->Now(); remaining > TimeSpan::zero()) {
        _cachedTimeSpan = remaining;
        EventInfinityTimerUpdated.Raise(remaining);
        return;
    }

    namespace Key = monetisation::AnalyticsValueKey;
    // Read before the clear below, which sets the applied duration back to zero.
    const std::string placement = Key::GetInfiniteLivesStoppedValue(Data().LivesInfinityAppliedDurationInSec.Value());
    _analytics->SpendVirtualCurrency(Key::Lives, placement, SaturatingAdd(_lives->Lives(), Key::InfinityAsNumber),
                                     Key::InfinityAsNumber);
    ClearInfinityTimer();

    // The refill's countdown, held back until now, takes the place of the one that ended.
    if (const std::optional<DateTime> refill = Data().NextLiveRefillCompleteTime.Value())
        UpdateRefill(*refill);
}

} // namespace pindra::economy
