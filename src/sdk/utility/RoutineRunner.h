#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace pindra::sdk {

// Runs the routines of the SDK's plain objects. They end with the SDK's scene object.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual TaskHandle Run(Task<> routine) = 0;

    // After that much real time.
    virtual TaskHandle Run(Seconds delay, std::function<void()> action) = 0;
    virtual void Stop(const TaskHandle& routine) = 0;
};

class RoutineRunner final : public Component, public IRoutineRunner {
public:
    TaskHandle Run(Task<> routine) override { return StartRoutine(std::move(routine)); }
    TaskHandle Run(Seconds delay, std::function<void()> action) override;
    void Stop(const TaskHandle& routine) override { routine.Stop(); }
};

// Defers a vendor's callback to the main loop's next frame step. Every back end here calls from the main thread.
class MainThreadDispatcher final : public Component {
public:
    void Enqueue(std::function<void()> action) { CallAfter(NextFrame(), *this, std::move(action)); }
};

// A wait in real time that somebody else can cut short.
class RealTimeWait final : public Trackable {
public:
    Task<> For(Seconds duration);

    // Whoever waits now goes on at the next check.
    void Skip() { ++_skipCount; }

private:
    int _skipCount = 0;
};

namespace RoutinesUtility {

// In real time, as are all waits here. An action may be empty.
Task<> CallMethodWithDelay(Seconds delay, std::function<void()> action);
TaskHandle StartRoutineWithDelay(const Component& component, Seconds delay, std::function<void()> action);

// Until the condition, asked at once and then every frame, holds or the time is out.
Task<> WaitWhile(Seconds timeout, std::function<bool()> condition, std::function<void()> onCompleted = {});

} // namespace RoutinesUtility
} // namespace pindra::sdk
