#pragma once

// Flows and routines. A function that returns `Task<T>` does nothing until the task is awaited by another task or
// started with `Forget` or `Start`; it then runs at once, up to its first wait (see Wait.h).
//
// A task belongs to the `Trackable` whose member function it is, and to the owner given to `Start`. When either is
// gone, the task is never resumed, nor are the tasks that await it: their locals are destroyed and that is all.
// An exception travels to the awaiting task; one that nobody catches is logged.
//
// Two rules keep references valid across a wait: a task takes its arguments by value, and is never a lambda with
// captures.

#include "engine/core/Lifetime.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace pindra::engine {

template <class T = void>
class Task;

namespace detail {

struct TaskChain;

// What the scheduler knows of one coroutine. A started task and those it awaits form a chain through `awaiter`.
struct TaskFrame {
    struct ReturnToAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> next;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToAwaiter final_suspend() const noexcept { return {awaiter ? awaiter->handle : std::noop_coroutine()}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::coroutine_handle<> handle;
    Lifetime owner = Lifetime::Endless();
    TaskFrame* awaiter = nullptr;
    TaskChain* chain = nullptr;
    std::exception_ptr error;
};

template <class T>
struct TaskResult : TaskFrame {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct TaskResult<void> : TaskFrame {
    void return_void() const {}
    void TakeResult() const {}
};

} // namespace detail

// Names a started task. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;

    // A task that stops itself runs on to its next wait. Stopping a task that has ended does nothing.
    void Stop() const;

private:
    template <class>
    friend class Task;
    static TaskHandle Launch(detail::TaskFrame& root, Lifetime owner, std::string tag);

    std::weak_ptr<detail::TaskChain> _chain;
};

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        promise_type() = default;

        // The compiler offers the promise a coroutine's arguments, its object first.
        template <std::derived_from<Trackable> Owner, class... Rest>
        explicit promise_type(const Owner& self, const Rest&...) {
            this->owner = static_cast<const Trackable&>(self);
        }

        Task get_return_object() {
            this->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(*this);
        }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}

    ~Task() {
        if (_frame)
            _frame->handle.destroy();
    }

    // Starts the task and lets it run by itself.
    void Forget() && { std::move(*this).Start(); }

    // The same, with a further owner and a tag for `Tasks::StopTagged`.
    TaskHandle Start(Lifetime owner = Lifetime::Endless(), std::string tag = {}) && {
        return TaskHandle::Launch(*std::exchange(_frame, nullptr), owner, std::move(tag));
    }

    bool await_ready() const noexcept { return false; }

    template <std::derived_from<detail::TaskFrame> Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiter) const noexcept {
        _frame->awaiter = &awaiter.promise();
        _frame->chain = awaiter.promise().chain;
        return _frame->handle;
    }

    T await_resume() const {
        if (_frame->error)
            std::rethrow_exception(_frame->error);
        return _frame->TakeResult();
    }

private:
    explicit Task(promise_type& frame) : _frame(&frame) {}

    promise_type* _frame;
};

} // namespace pindra::engine
