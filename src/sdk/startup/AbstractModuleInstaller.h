#pragma once

#include "sdk/container/ServiceLocator.h"
#include "sdk/settings/CoreSettings.h"
#include "sdk/startup/ModulesInitializer.h"

namespace pindra::sdk {

// A module of the SDK: the condition under which it exists, its bindings and its start routine.
class AbstractModuleInstaller : public AbstractServiceInstaller, public IModuleInitializer {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Module; }
    bool IsInitialized() const override { return _isInitialized; }

protected:
    virtual bool IsModuleNeedToBeInstalled() const = 0;
    virtual void InstallModule() = 0;

    // For `Initialize` to call when the module is ready.
    void MarkInitialized() { _isInitialized = true; }
    const CoreSettings& Core() const { return Locator().Require<CoreSettings>(); }

private:
    void Install() final {
        if (!IsModuleNeedToBeInstalled())
            return;
        InstallModule();
        Locator().Require<IModulesInitializer>().AddInitializer(this);
    }

    bool _isInitialized = false;
};

} // namespace pindra::sdk
