/*
 * Keeps installers and the type bindings they make, and looks bindings up by exact type. An
 * installer runs when it is added or in a later pass, and binds its types while it runs. Both
 * lists are deques that grow only at the end, so pointers to their elements survive later
 * additions.
 */
#include "sdk/container/ServiceLocator.h"

#include "engine/core/TypeName.h"
#include "sdk/logging/ILogger.h"

#include <algorithm>
#include <map>

namespace pindra::sdk {

namespace {

// The logger is one of the container's own bindings, so there may be none yet.
void Report(const ServiceLocator& serviceLocator, LogLevel level, std::string_view text) {
    if (ILogger* const logger = serviceLocator.Resolve<ILogger>())
        logger->Log(level, text);
}

} // namespace

void ServiceLocator::AddInstaller(std::unique_ptr<IServiceInstaller> serviceInstaller) {
    if (!serviceInstaller) {
        Report(*this, LogLevel::Error, "Installer cannot be null.");
        return;
    }

    const auto classOf = [](const IServiceInstaller& installer) -> const std::type_info& { return typeid(installer); };
    const std::type_info& type = classOf(*serviceInstaller);
    // Compares dynamic types, so a second object of the same class is refused whatever its state.
    if (std::ranges::any_of(_serviceInstallers, [&](const auto& info) { return classOf(*info.installer) == type; })) {
        Report(*this, LogLevel::Warning, "Installer already added: " + TypeName(type));
        return;
    }

    InstallerInfo& info = _serviceInstallers.emplace_back(std::move(serviceInstaller));
    if (info.installer->Priority() == InstallerPriority::Instant)
        Install(info);
}

void ServiceLocator::ProcessInstallers() {
    // The pass is fixed before anything runs, so an installer added meanwhile waits for the next
    // call unless it is `Instant`.
    std::multimap<InstallerPriority, InstallerInfo*> pass;
    for (InstallerInfo& info : _serviceInstallers)
        pass.emplace(info.installer->Priority(), &info);

    for (const auto& [priority, info] : pass)
        Install(*info);
}

void ServiceLocator::Dispose() {
    // Bindings go first, so a destructor that resolves a service gets null and not a destroyed
    // object.
    _dependencies.clear();
    _owned.Clear();
}

detail::Binding* ServiceLocator::AddBinding(const std::type_info& key, void (*throwTyped)(void*)) {
    if (Find(key)) {
        Report(*this, LogLevel::Warning, TypeName(key) + " is already binded! Skipped.");
        return nullptr;
    }
    return &_dependencies.emplace_back(detail::Binding{key, {}, throwTyped});
}

const detail::Binding* ServiceLocator::Find(const std::type_info& key) const {
    const auto binding = std::ranges::find(_dependencies, std::type_index(key), &detail::Binding::key);
    return binding != _dependencies.end() ? &*binding : nullptr;
}

void ServiceLocator::Install(InstallerInfo& info) {
    if (info.isInstalled)
        return;
    info.installer->Install(*this);
    // Set only after a normal return, so an installer that throws can be tried again.
    info.isInstalled = true;
}

} // namespace pindra::sdk
