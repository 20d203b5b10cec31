#pragma once

#include "engine/core/Lifetime.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace pindra::engine {

namespace detail {

struct Listener {
    Lifetime owner;
};

} // namespace detail

// Keeps a handler subscribed for as long as it exists. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener) : _listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { End(); }

    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            _listener = std::move(other._listener);
        }
        return *this;
    }

    void End() {
        if (const auto listener = _listener.lock())
            listener->owner = {};
        _listener.reset();
    }

    bool IsActive() const {
        const auto listener = _listener.lock();
        return listener && listener->owner.IsAlive();
    }

private:
    std::weak_ptr<detail::Listener> _listener;
};

// Calls its handlers in the order in which they subscribed. A dispatch works on the list as it stood at its start:
// a handler added meanwhile waits for the next one, and one whose subscription or owner has ended is passed over.
// A handler may raise the event again, or destroy it. An exception ends the dispatch and reaches the raiser.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Until the returned object ends.
    Subscription Subscribe(Handler handler) { return Subscription(Add(Lifetime::Endless(), std::move(handler))); }

    // Until the owner ends: `*this`, a component's `WhileEnabled()` or a `LifetimeScope`.
    void Subscribe(Lifetime owner, Handler handler) { Add(owner, std::move(handler)); }

    // A member function, until its object ends.
    template <std::derived_from<Trackable> T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method) {
        Add(*owner, std::bind_front(method, owner));
    }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const List> snapshot = _listeners) {
            for (const auto& listener : *snapshot) {
                if (listener->owner.IsAlive())
                    listener->handler(args...);
            }
        }
    }

    // Forgets every handler. A dispatch under way still finishes.
    void Clear() { _listeners.reset(); }

private:
    struct Entry : detail::Listener {
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entry> Add(Lifetime owner, Handler handler) {
        if (!_listeners)
            _listeners = std::make_shared<List>();
        else if (_listeners.use_count() > 1) // A dispatch is reading it.
            _listeners = std::make_shared<List>(*_listeners);

        std::erase_if(*_listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
        return _listeners->emplace_back(std::make_shared<Entry>(Entry{{owner}, std::move(handler)}));
    }

    std::shared_ptr<List> _listeners;
};

} // namespace pindra::engine
