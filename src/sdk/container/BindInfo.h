#pragma once

#include "engine/core/Ref.h"

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace pindra::sdk {

class ServiceLocator;

// An object that the container creates is handed the container right after its construction.
class IResolvable {
public:
    virtual ~IResolvable() = default;
    virtual void ResolveDependencies(ServiceLocator& serviceLocator) = 0;
};

namespace detail {

// One entry of the container, with its key type erased.
struct Binding {
    std::type_index key;

    // Gives a pointer to the key type. Empty until a strategy is chosen.
    std::function<void*()> resolve;

    // Throws its argument as a pointer to the key type: a catch clause is the one way to convert to a base class that
    // is only known to the asker.
    void (*throwTyped)(void*);
};

// What the container owns. A later object may use an earlier one, so they end in reverse order.
class OwnedObjects {
public:
    ~OwnedObjects() { Clear(); }

    template <class T>
    T& Add(std::unique_ptr<T> object) {
        T& added = *object;
        _objects.emplace_back(std::move(object));
        return added;
    }

    void Clear() {
        while (!_objects.empty())
            _objects.pop_back();
    }

private:
    std::vector<std::shared_ptr<void>> _objects;
};

} // namespace detail

// Chooses how a binding finds its object; each choice replaces the one before. The result of a repeated `Bind` reads
// as false and ignores every choice.
template <class T>
class BindInfo {
public:
    // One object, created at the first request or, when not lazy, now. It must not resolve its own binding from
    // `ResolveDependencies`.
    template <std::derived_from<T> Impl = T>
    BindInfo& AsSingleton(bool lazyInitiate = true) {
        FromMethod([self = *this, singleton = static_cast<T*>(nullptr)]() mutable {
            if (!singleton)
                singleton = &self.template Create<Impl>();
            return singleton;
        });
        if (!lazyInitiate)
            Resolve();
        return *this;
    }

    // A new object at every request.
    template <std::derived_from<T> Impl = T>
    BindInfo& AsTransient() {
        return FromMethod([self = *this] { return &self.template Create<Impl>(); });
    }

    BindInfo& FromMethod(std::function<T*()> getter) {
        if (_binding)
            _binding->resolve = [getter = std::move(getter)]() -> void* { return getter ? getter() : nullptr; };
        return *this;
    }

    // Somebody else's object. A `Trackable` one resolves to nothing once it is gone; any other must outlast the run.
    template <std::derived_from<T> Impl>
    BindInfo& FromInstance(Impl& instance) {
        if constexpr (std::derived_from<Impl, Trackable>)
            return FromMethod([target = Ref<T>(instance)] { return target.Get(); });
        else
            return FromMethod([target = &instance] { return target; });
    }

    // An object that the container takes over.
    template <std::derived_from<T> Impl>
    BindInfo& FromInstance(std::unique_ptr<Impl> instance) {
        return _binding ? FromInstance(_owned->Add(std::move(instance))) : *this;
    }

    T* Resolve() const { return _binding && _binding->resolve ? static_cast<T*>(_binding->resolve()) : nullptr; }
    explicit operator bool() const { return _binding != nullptr; }

private:
    friend class ServiceLocator;

    BindInfo(ServiceLocator& serviceLocator, detail::OwnedObjects& owned, detail::Binding* binding)
        : _serviceLocator(&serviceLocator), _owned(&owned), _binding(binding) {}

    template <class Impl>
    T& Create() const {
        Impl& object = _owned->Add(std::make_unique<Impl>());
        if constexpr (std::derived_from<Impl, IResolvable>)
            static_cast<IResolvable&>(object).ResolveDependencies(*_serviceLocator);
        return object;
    }

    ServiceLocator* _serviceLocator;
    detail::OwnedObjects* _owned;
    detail::Binding* _binding;
};

} // namespace pindra::sdk
