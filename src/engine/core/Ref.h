#pragma once

#include "engine/core/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

namespace pindra::engine {

class AbsentError : public std::logic_error {
public:
    // `handle` is the type of the handle or of the thing that was asked for.
    explicit AbsentError(const std::type_info& handle);
};

// A handle to keep across frames. It does not own its target and reads as absent once the target is gone; using an
// absent one throws `AbsentError`. `T` may be an interface, as long as the object behind it is `Trackable`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifetime(target ? LifetimeOf(*target) : Lifetime()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.TargetLifetime()) {}

    // Null when absent. For a scene object or component the pointer stays good until the end of the frame.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }

    T& operator*() const {
        if (!_lifetime.IsAlive())
            throw AbsentError(typeid(Ref));
        return *_target;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    Lifetime TargetLifetime() const { return _lifetime; }

    // All absent handles are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static Lifetime LifetimeOf(const U& target) {
        if constexpr (std::derived_from<U, Trackable>)
            return static_cast<const Trackable&>(target);
        else
            return dynamic_cast<const Trackable&>(target);
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace pindra::engine
