#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "sdk/container/ServiceInstaller.h"
#include "sdk/startup/ModuleType.h"

#include <map>

namespace pindra::sdk {

class IModuleInitializer {
public:
    virtual ~IModuleInitializer() = default;
    virtual ModuleType Module() const = 0;
    virtual bool IsInitialized() const = 0;

    // Ends when the module is ready.
    virtual Task<> Initialize() = 0;
};

// Runs the modules strictly one after another: one that waits for the player holds back all the later ones.
class IModulesInitializer {
public:
    virtual ~IModulesInitializer() = default;

    // One for each module, and only until all have been initialised. A refusal is logged.
    virtual bool AddInitializer(IModuleInitializer* initializer) = 0;
    virtual Task<> InitializeAllModules() = 0;
    virtual bool IsModuleInitialized(ModuleType moduleType) const = 0;

    Event<ModuleType> OnModuleInitialized;
};

class ModulesInitializer final : public IModulesInitializer, public Trackable {
public:
    bool AddInitializer(IModuleInitializer* initializer) override;
    Task<> InitializeAllModules() override;
    bool IsModuleInitialized(ModuleType moduleType) const override;

private:
    std::map<ModuleType, IModuleInitializer*> _modulesInitializers;
    bool _isInitialized = false;
};

class ModulesInitializerInstaller final : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::ModulesInitializer; }

private:
    void Install() override;
};

} // namespace pindra::sdk
