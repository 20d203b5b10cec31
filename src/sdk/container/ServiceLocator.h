#pragma once

// The SDK's own dependency container, which has nothing to do with the game's locator. Installers bind a type and
// choose a strategy in one statement, `locator.Bind<ILogger>().AsSingleton<Logger>()`; everybody else resolves by the
// exact type. A switched-off module or vendor is simply not bound. The container owns what it creates until the run
// ends, so its services may keep plain pointers to one another.

#include "sdk/container/BindInfo.h"
#include "sdk/container/ServiceInstaller.h"

#include <deque>

namespace pindra::sdk {

class ServiceLocator {
public:
    ServiceLocator() = default;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // A type is bound once: a repeated call warns and changes nothing.
    template <class T>
    BindInfo<T> Bind() {
        return {*this, _owned, AddBinding(typeid(T), [](void* object) { throw static_cast<T*>(object); })};
    }

    // Null when the type is not bound.
    template <class T>
    T* Resolve() const {
        const detail::Binding* const binding = Find(typeid(T));
        return binding && binding->resolve ? static_cast<T*>(binding->resolve()) : nullptr;
    }

    // Throws `AbsentError` instead.
    template <class T>
    T& Require() const {
        if (T* const object = Resolve<T>())
            return *object;
        throw AbsentError(typeid(T));
    }

    // The object of every binding whose key is or derives from `T`, in binding order. No other singleton is created.
    template <class T>
    std::vector<T*> ResolveMany() const {
        std::vector<T*> objects;
        for (std::size_t index = 0; index < _dependencies.size(); ++index) { // Resolving may bind more.
            const detail::Binding& binding = _dependencies[index];
            if (T* object = nullptr; binding.resolve && TryConvert(binding, nullptr, object)) {
                if (TryConvert(binding, binding.resolve(), object) && object)
                    objects.push_back(object);
            }
        }
        return objects;
    }

    // One of each class. An `Instant` installer runs now, the others at the next `ProcessInstallers`.
    void AddInstaller(std::unique_ptr<IServiceInstaller> serviceInstaller);

    // By priority; equal ones in the order in which they were added.
    void ProcessInstallers();

    // Forgets every binding and destroys what the container owns. The installers stay on record.
    void Dispose();

private:
    struct InstallerInfo {
        std::unique_ptr<IServiceInstaller> installer;
        bool isInstalled = false;
    };

    template <class T>
    static bool TryConvert(const detail::Binding& binding, void* object, T*& converted) {
        try {
            binding.throwTyped(object);
        } catch (T* match) {
            converted = match;
            return true;
        } catch (...) { // NOLINT(bugprone-empty-catch): the key is not a `T`.
        }
        return false;
    }

    detail::Binding* AddBinding(const std::type_info& key, void (*throwTyped)(void*));
    const detail::Binding* Find(const std::type_info& key) const;
    void Install(InstallerInfo& info);

    std::deque<InstallerInfo> _serviceInstallers;
    std::deque<detail::Binding> _dependencies;
    detail::OwnedObjects _owned;
};

} // namespace pindra::sdk
