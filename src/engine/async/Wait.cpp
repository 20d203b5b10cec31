/*
 * Builds polling and delayed calls as small tasks.
 */
#include "engine/async/Wait.h"

namespace pindra::engine {
namespace {

// Both arguments live in the coroutine's frame, since the wait outlasts the caller's own.
Task<> WaitAndCall(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

} // namespace

Task<> WaitUntil(std::function<bool()> isDone) {
    while (!isDone())
        co_await NextFrame();
}

TaskHandle CallAfter(Wait wait, Lifetime owner, std::function<void()> action) {
    return WaitAndCall(wait, std::move(action)).Start(owner);
}

} // namespace pindra::engine
