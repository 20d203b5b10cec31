#include "framework/time/ExpireTimer.h"

#include "engine/async/Wait.h"

#include <algorithm>

namespace pindra::framework {

ExpireTimer::ExpireTimer(Ref<ReactivePropertyDateTimeNullable> endTimeProperty, Ref<IDateTimeService> dateTimeService,
                         Seconds configDuration, std::function<void()> timerCompletedCallback)
    : _endTimeProperty(endTimeProperty),
      _dateTimeService(dateTimeService),
      _configDuration(configDuration),
      _timerCompletedCallback(std::move(timerCompletedCallback)) {
    ScheduleEndDispatch();
}

void ExpireTimer::SetupEndTime(bool isSetToNow) {
    _endTimeProperty->SetValue(_dateTimeService->Now() + (isSetToNow ? 0s : _configDuration));
    ScheduleEndDispatch();
}

void ExpireTimer::SetupEndTimeFrom(DateTime start) {
    _endTimeProperty->SetValue(start + _configDuration);
    ScheduleEndDispatch();
}

void ExpireTimer::ResetEndTime() {
    _routineDispatchEndTime.Stop();
    _endTimeProperty->SetValue(std::nullopt);
}

TimeSpan ExpireTimer::GetDurationUntilEnd() const {
    return std::max(GetEndTime() - _dateTimeService->Now(), TimeSpan::zero());
}

void ExpireTimer::ScheduleEndDispatch() {
    _routineDispatchEndTime.Stop();
    if (IsTimerInProgress())
        _routineDispatchEndTime = DispatchEnd().Start();
}

// On the wall clock, as the answers are: a timer that reads zero has ended, also when the device's clock was moved on.
// The last wait ends with the period, so that what the end changes shows in the frame after it.
Task<> ExpireTimer::DispatchEnd() {
    while (IsTimerInProgress())
        co_await RealDelay(std::min<Seconds>(125ms, GetDurationUntilEnd()));

    // A copy, as the callback may destroy the timer.
    if (const auto callback = _timerCompletedCallback)
        callback();
}

} // namespace pindra::framework
