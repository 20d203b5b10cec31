/*
 * Collects one initializer for each module type and awaits them one at a time. The map is keyed by
 * `ModuleType`, so the enum's order decides who runs first, whatever the order of registration.
 * Once a run has got through the whole map, further runs return at once and additions are refused.
 * The map holds plain pointers and deletes nothing, so an initializer must live as long as it can
 * be asked here.
 */
#include "sdk/startup/ModulesInitializer.h"

#include "sdk/Vossel.h"
#include "sdk/startup/InitObserver.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

// The null check has to stay ahead of the last test, which already calls `Module()`. A second
// initializer for the same type is refused and the first stays in place.
bool ModulesInitializer::AddInitializer(IModuleInitializer* initializer) {
    if (_isInitialized)
        LogError("Cannot add module initializer, when modules already initialized.");
    else if (!initializer)
        LogError("Initializer cannot be null.");
    else if (!_modulesInitializers.emplace(initializer->Module(), initializer).second)
        LogError("{} initializer already added!", NameOf(initializer->Module()));
    else
        return true;
    return false;
}

Task<> ModulesInitializer::InitializeAllModules() {
    if (_isInitialized)
        co_return;

    IInitObserver* const observer = Vossel::Resolve<IInitObserver>();
    for (const auto& [moduleType, initializer] : _modulesInitializers) {
        // A module that is already initialised is passed over, with neither a time recorded nor an
        // event raised.
        if (initializer->IsInitialized())
            continue;

        const Seconds startTime = observer ? observer->CurrentTime() : Seconds();
        LogInfo("{}Module Initialization", NameOf(moduleType));
        co_await initializer->Initialize();

        if (observer)
            observer->SetModuleInitTime(moduleType, startTime);
        OnModuleInitialized.Raise(moduleType);
    }
    // Set only after the loop, so if a module throws, a later call starts again and skips those
    // that are ready.
    _isInitialized = true;
}

// False also for a type that nobody registered.
bool ModulesInitializer::IsModuleInitialized(ModuleType moduleType) const {
    const auto entry = _modulesInitializers.find(moduleType);
    return entry != _modulesInitializers.end() && entry->second->IsInitialized();
}

void ModulesInitializerInstaller::Install() {
    Locator().Bind<IModulesInitializer>().AsSingleton<ModulesInitializer>();
}

} // namespace pindra::sdk
