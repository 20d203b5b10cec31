#pragma once

// Where the game's services find one another: one object to a type. The key is the type named at the call, so an
// object registered under an interface is not found under its class. The locator does not own a service. A service
// is `Trackable` (every component is), and one that is gone counts as unregistered.

#include "engine/core/RunLocal.h"
#include "framework/Basics.h"

#include <stdexcept>
#include <type_traits>

namespace pindra::framework {

class IService {
public:
    virtual ~IService() = default;
};

class ServiceNotFoundError : public std::logic_error {
public:
    explicit ServiceNotFoundError(const std::type_info& type);
};

class ServiceLocator {
public:
    // Replaces an earlier entry.
    template <class T>
    static void Register(std::type_identity_t<Ref<T>> service) {
        *_entry<T> = service;
    }

    template <class T>
    static T& Resolve() {
        if (T* const service = Find<T>())
            return *service;
        throw ServiceNotFoundError(typeid(T));
    }

    // Null when there is none.
    template <class T>
    static T* Find() {
        return _entry<T>->Get();
    }

    template <class T>
    static bool IsRegistered() {
        return Find<T>() != nullptr;
    }

    template <class T>
    static void UnRegister() {
        *_entry<T> = nullptr;
    }

private:
    template <class T>
    static inline RunLocal<Ref<T>> _entry;
};

// The same operations as most code spells them: `RegisterService<CoinsService>(coins)`.

template <class T>
void RegisterService(std::type_identity_t<Ref<T>> service) {
    ServiceLocator::Register<T>(service);
}

template <class T>
T& ResolveService() {
    return ServiceLocator::Resolve<T>();
}

template <class T>
T* FindService() {
    return ServiceLocator::Find<T>();
}

template <class T>
bool IsServiceRegistered() {
    return ServiceLocator::IsRegistered<T>();
}

template <class T>
void UnRegisterService() {
    ServiceLocator::UnRegister<T>();
}

} // namespace pindra::framework
