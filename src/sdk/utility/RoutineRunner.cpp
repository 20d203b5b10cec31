/*
 * Builds the SDK's delayed calls and interruptible waits on real time. `Run` hands its action to a
 * routine started on the runner itself, while `RealTimeWait` polls a counter through `WaitWhile`.
 */
#include "sdk/utility/RoutineRunner.h"

#include "engine/core/Time.h"

namespace pindra::sdk {

TaskHandle RoutineRunner::Run(Seconds delay, std::function<void()> action) {
    return RoutinesUtility::StartRoutineWithDelay(*this, delay, std::move(action));
}

Task<> RealTimeWait::For(Seconds duration) {
    // The count is remembered as the wait begins: if it was 2, a `Skip` makes it 3 and the wait
    // ends. Skips made earlier have no effect on it.
    co_await RoutinesUtility::WaitWhile(duration, [this, before = _skipCount] { return _skipCount != before; });
}

namespace RoutinesUtility {

Task<> CallMethodWithDelay(Seconds delay, std::function<void()> action) {
    co_await RealDelay(delay);
    if (action)
        action();
}

TaskHandle StartRoutineWithDelay(const Component& component, Seconds delay, std::function<void()> action) {
    return component.StartRoutine(CallMethodWithDelay(delay, std::move(action)));
}

Task<> WaitWhile(Seconds timeout, std::function<bool()> condition, std::function<void()> onCompleted) {
    const Seconds deadline = Time::RealNow() + timeout;
    // The wait goes on while the condition is false. The condition is asked before the clock, so a
    // timeout of zero still asks it once and then ends without waiting for a frame.
    while (!condition() && Time::RealNow() < deadline)
        co_await NextFrame();
    // Runs after a timeout too, so the callback can't tell from being called which of the two
    // ended the wait.
    if (onCompleted)
        onCompleted();
}

} // namespace RoutinesUtility
} // namespace pindra::sdk
