#include "framework/time/ExpireTimer.h"

#include "engine/async/Wait.h"
#include "engine/core/Time.h"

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
        _routineDispatchEndTime = DispatchEnd(GetDurationUntilEnd()).Start();
}

Task<> ExpireTimer::DispatchEnd(Seconds remaining) {
    const Seconds target = Time::RealNow() + remaining;
    while (Time::RealNow() <= target)
        co_await RealDelay(125ms);

    // A copy, as the callback may destroy the timer.
    if (const auto callback = _timerCompletedCallback)
        callback();
}

} // namespace pindra::framework
