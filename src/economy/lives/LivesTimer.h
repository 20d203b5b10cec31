#pragma once

#include "economy/lives/SaveDataLives.h"
#include "engine/async/Task.h"
#include "framework/time/IDateTimeService.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"

namespace pindra::economy {

class LivesService;

// Gives back a life each refill period while the count is below the maximum, and runs infinite lives. Both are end
// times in the saved record, so they go on while the game is closed, and both follow the device's clock wherever it is
// set. Two loops look at them eight times a second, and at the moment each ends.
class LivesTimer final : public Trackable {
public:
    // The time left, at each pass of a loop. The refill's is held back during infinite lives.
    Event<TimeSpan> EventRefillTimerUpdated;
    Event<TimeSpan> EventInfinityTimerUpdated;

    // The moment at which lives will be full may have moved.
    Event<> EventRefillToMaxStateUpdated;

    // True at every grant, false at the end.
    Event<bool> EventInfinityStateUpdated;

    // Both loops make their first pass before this returns.
    void Initialize(LivesService& livesService, IDateTimeService& dateTimeService,
                    monetisation::AnalyticsWrapperService& analyticsService, SaveModelLives& saveModelLives);

    // The span that either loop published last.
    TimeSpan CachedTimeSpan() const { return _cachedTimeSpan; }

    // Unless one runs or lives are full. `shiftTimeAhead` of the period counts as passed already.
    void TryStartRefillTimer(Seconds shiftTimeAhead = {});

    // Only when lives are full.
    void TryCancelRefillTimer();
    void ClearRefillTimer();

    // Until lives are full; nothing while no refill runs.
    std::optional<TimeSpan> TryGetRefillToMaxTimeSpan() const;

    // Grants stack: running infinite lives end that much later.
    void TryApplyInfinity(int durationInSec);

    // Unlike running out, this is not reported to analytics.
    void CancelInfinity();

    bool IsInfinityActive() const { return TryGetInfinityEndTime().has_value(); }
    std::optional<DateTime> TryGetInfinityEndTime() const { return Data().LivesInfinityEndTime.Value(); }

private:
    Task<> AsyncUpdateRefill();
    Task<> AsyncUpdateInfinity();
    Seconds UntilNextPass(std::optional<DateTime> end) const;
    void UpdateRefill(DateTime end);
    void UpdateInfinity(DateTime end);
    void PayOut(TimeSpan overdue);
    void ClearInfinityTimer();

    SaveDataLives& Data() const { return _model->Data(); }
    std::chrono::seconds RefillDuration() const;

    Ref<LivesService> _lives;
    Ref<IDateTimeService> _clock;
    Ref<monetisation::AnalyticsWrapperService> _analytics;
    Ref<SaveModelLives> _model;
    TimeSpan _cachedTimeSpan{};
};

} // namespace pindra::economy
