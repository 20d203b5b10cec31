#pragma once

#include "engine/async/Task.h"
#include "framework/saves/ReactiveProperty.h"
#include "framework/time/IDateTimeService.h"

#include <functional>

namespace pindra::framework {

// Keeps one end time in a saved value and calls back once if it is reached while the game runs. An end that passed
// while the game was closed brings no call: the owner finds `HasActualEndTime` true and `IsTimerInProgress` false.
//
// It follows the wall clock eight times a second, so setting the device's clock moves the call with the answers.
class ExpireTimer final : public Trackable {
public:
    // Resumes a saved end time that still lies ahead.
    ExpireTimer(Ref<ReactivePropertyDateTimeNullable> endTimeProperty, Ref<IDateTimeService> dateTimeService,
                Seconds configDuration, std::function<void()> timerCompletedCallback);

    // To one period from now or, with `isSetToNow`, to already ended.
    void SetupEndTime(bool isSetToNow);

    // To one period from `start`, which may lie in the past: a period that follows another begins where that one ended.
    void SetupEndTimeFrom(DateTime start);
    Seconds Duration() const { return _configDuration; }
    void ResetEndTime();

    bool IsTimerInProgress() const { return GetDurationUntilEnd() > TimeSpan::zero(); }

    // Never negative.
    TimeSpan GetDurationUntilEnd() const;

    // The zero date-time when none is stored.
    DateTime GetEndTime() const { return _endTimeProperty->Value().value_or(DateTime()); }
    bool HasActualEndTime() const { return _endTimeProperty->Value().has_value(); }

    // No call comes after this, nor after the timer is destroyed. The stored end time stays.
    void Dispose() { _routineDispatchEndTime.Stop(); }

private:
    void ScheduleEndDispatch();
    Task<> DispatchEnd();

    Ref<ReactivePropertyDateTimeNullable> _endTimeProperty;
    Ref<IDateTimeService> _dateTimeService;
    Seconds _configDuration;
    std::function<void()> _timerCompletedCallback;
    TaskHandle _routineDispatchEndTime;
};

} // namespace pindra::framework
