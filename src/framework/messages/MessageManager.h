#pragma once

// The message bus, for parts of the game that must not know each other. A message is any struct, and each type has a
// channel of its own. Dispatch is synchronous and in order of registration; a message dispatched by a handler is
// delivered at once, depth first. An exception ends the dispatch and reaches the sender.
//
// A dispatch works on the list as it stood at its start, so a handler that is unregistered meanwhile is still called
// that once. A handler whose object or owner is gone never is, and needs no unregistering.
//
// What the handlers of one message write reaches storage in one write, so that a kill never parts what one event
// earned or cost, and the reports that they send go out after it.

#include "engine/core/RunLocal.h"
#include "engine/storage/Preferences.h"
#include "framework/Basics.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace pindra::framework {

// To be implemented by something `Trackable`, once for each message type that it handles.
template <class T>
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    virtual void Handle(const T& message) = 0;
};

template <class T>
class MessageManager {
public:
    using Callback = std::function<void(const T&)>;

    // Until the owner ends: `*this`, a component's `WhileEnabled()` or a `LifetimeScope`.
    static void Register(Lifetime owner, Callback callback) {
        if (callback)
            Edit().push_back({owner, nullptr, std::move(callback)});
    }

    // Registered twice, a handler is called twice.
    static void Register(IMessageHandler<T>& handler) {
        Edit().push_back(
            {Ref(&handler).TargetLifetime(), &handler, [&handler](const T& message) { handler.Handle(message); }});
    }

    // Takes back the handler's last registration, if it has one.
    static void UnRegister(IMessageHandler<T>& handler) {
        List& list = Edit();
        const auto last = std::ranges::find(list.rbegin(), list.rend(), &handler, &Entry::handler);
        if (last != list.rend())
            list.erase(std::next(last).base());
    }

    static void Dispatch(const T& message) {
        if (const std::shared_ptr<const List> snapshot = *_list) {
            const engine::Preferences::Transaction asOneWrite;
            for (const Entry& entry : *snapshot) {
                if (entry.owner.IsAlive())
                    entry.callback(message);
            }
        }
    }

private:
    struct Entry {
        Lifetime owner;
        const IMessageHandler<T>* handler; // Only ever compared.
        Callback callback;
    };
    using List = std::vector<Entry>;

    // The list without its dead entries, and a copy of it while a dispatch is reading the original.
    static List& Edit() {
        std::shared_ptr<List>& list = *_list;
        if (list.use_count() != 1)
            list = std::make_shared<List>(list ? *list : List());
        std::erase_if(*list, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        return *list;
    }

    static inline RunLocal<std::shared_ptr<List>> _list;
};

// The same operations as most code spells them: `RegisterHandler<MessageGameLevelWin>(*this)`.

template <class T>
void RegisterHandler(IMessageHandler<T>& handler) {
    MessageManager<T>::Register(handler);
}

template <class T>
void RegisterHandler(Lifetime owner, typename MessageManager<T>::Callback callback) {
    MessageManager<T>::Register(owner, std::move(callback));
}

template <class T>
void UnRegisterHandler(IMessageHandler<T>& handler) {
    MessageManager<T>::UnRegister(handler);
}

template <class T>
void DispatchMessage(const T& message) {
    MessageManager<T>::Dispatch(message);
}

} // namespace pindra::framework
