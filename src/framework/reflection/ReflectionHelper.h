#pragma once

// Members by name, public or not, of a class that lists them with `BOOST_DESCRIBE_CLASS`. With an object the instance
// members are searched, with null the static ones. A member of another type than the one asked for counts as missing.
// The property "Lives" is the pair `Lives()` and `SetLives()`.

#include "framework/Basics.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pindra::framework::ReflectionHelper {

// Calls `visit` with the pointer to each member of that name; `Kind` holds Boost.Describe's modifiers.
template <class Owner, unsigned Kind, class Visit>
void VisitMembers(std::string_view name, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Owner, Kind | mod_any_access | mod_inherited>>([&](auto member) {
        if (name == member.name)
            visit(member.pointer);
    });
}

// Null when it is missing.
template <class T, class Owner>
T* GetFieldInfo(Owner* object, std::string_view fieldName) {
    T* field = nullptr;
    if (object) {
        VisitMembers<Owner, 0>(fieldName, [&](auto pointer) {
            if constexpr (std::same_as<decltype(&(object->*pointer)), T*>)
                field = &(object->*pointer);
        });
    } else {
        VisitMembers<Owner, boost::describe::mod_static>(fieldName, [&](auto pointer) {
            if constexpr (std::same_as<decltype(pointer), T*>)
                field = pointer;
        });
    }
    return field;
}

template <class T, class Owner>
std::optional<T> GetFieldValue(Owner* object, std::string_view fieldName) {
    const T* field = GetFieldInfo<T>(object, fieldName);
    return field ? std::optional(*field) : std::nullopt;
}

template <class T, class Owner>
void SetFieldValue(Owner* object, std::string_view fieldName, T value) {
    if (T* field = GetFieldInfo<T>(object, fieldName))
        *field = std::move(value);
}

// Empty when no such method fits `Signature`, unless that is to throw. The object must outlive the callback.
template <class Signature, class Owner>
std::function<Signature> CreateDelegateToMethod(Owner* object, std::string_view methodName,
                                                bool throwOnBindFailure = false) {
    using namespace boost::describe;
    std::function<Signature> callback;
    const auto bind = [&]<class Callable>(Callable callable) {
        if constexpr (std::constructible_from<std::function<Signature>, Callable>)
            callback = std::move(callable);
    };
    if (object)
        VisitMembers<Owner, mod_function>(methodName, [&](auto method) { bind(std::bind_front(method, object)); });
    else
        VisitMembers<Owner, mod_function | mod_static>(methodName, bind);

    if (!callback && throwOnBindFailure)
        throw std::invalid_argument("cannot bind to " + std::string(methodName));
    return callback;
}

template <class T, class Owner>
std::function<T()> CreateDelegateToPropertyGet(Owner* object, std::string_view propertyName,
                                               bool throwOnBindFailure = false) {
    return CreateDelegateToMethod<T()>(object, propertyName, throwOnBindFailure);
}

template <class T, class Owner>
std::function<void(T)> CreateDelegateToPropertySet(Owner* object, std::string_view propertyName,
                                                   bool throwOnBindFailure = false) {
    return CreateDelegateToMethod<void(T)>(object, "Set" + std::string(propertyName), throwOnBindFailure);
}

// Either half may be empty.
template <class T>
struct PropertyInfo {
    std::function<T()> get;
    std::function<void(T)> set;
};

template <class T, class Owner>
PropertyInfo<T> GetPropertyInfo(Owner* object, std::string_view propertyName) {
    return {CreateDelegateToPropertyGet<T>(object, propertyName), CreateDelegateToPropertySet<T>(object, propertyName)};
}

template <class T, class Owner>
std::optional<T> GetPropertyValue(Owner* object, std::string_view propertyName) {
    const auto get = GetPropertyInfo<T>(object, propertyName).get;
    return get ? std::optional(get()) : std::nullopt;
}

template <class T, class Owner>
void SetPropertyValue(Owner* object, std::string_view propertyName, T value) {
    if (const auto set = GetPropertyInfo<T>(object, propertyName).set)
        set(std::move(value));
}

} // namespace pindra::framework::ReflectionHelper
