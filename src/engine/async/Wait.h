#pragma once

// What a task can wait for: `co_await NextFrame()`, `co_await Delay(250ms)`. Only `WaitUntil` allocates.

#include "engine/async/Task.h"

#include <cstdint>
#include <functional>

namespace pindra::engine {

struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, GameTime, RealTime };

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

    template <std::derived_from<detail::TaskFrame> Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const {
        Park(task.promise());
    }

    void Park(detail::TaskFrame& frame) const;

    Kind kind = Kind::Frame;
    Seconds duration{};
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}

// After the late hooks and before destruction. From there, it waits for the end of the next frame.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// In game time. Even a delay of 0 waits for the next frame.
inline Wait Delay(Seconds duration) {
    return {Wait::Kind::GameTime, duration};
}

inline Wait RealDelay(Seconds duration) {
    return {Wait::Kind::RealTime, duration};
}

// Asks at once, then once a frame.
Task<> WaitUntil(std::function<bool()> isDone);

// Calls back from a later frame's task step, unless the owner has ended by then.
TaskHandle CallAfter(Wait wait, Lifetime owner, std::function<void()> action);

} // namespace pindra::engine
