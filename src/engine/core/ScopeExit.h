#pragma once

#include "engine/core/Basics.h"

#include <utility>

namespace pindra::engine {

// Runs an action when its scope is left, be it by return, by exception or because its task was stopped. In a task the
// action may run after the task's owner is gone, so it captures a `Ref`, not `this`. It must not throw.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    // Actions call what could throw only in cases that they rule out, such as an absent `Ref`, which clang-tidy
    // cannot see. One that throws all the same ends the program, as from any destructor.
    ~ScopeExit() { _action(); } // NOLINT(bugprone-exception-escape)

private:
    Action _action;
};

} // namespace pindra::engine
