#pragma once

// Tracking transparency is an iOS prompt. On this platform the module is never installed, so `IAttService` resolves to
// nothing and its users take tracking as not enabled.

#include "sdk/startup/AbstractModuleInstaller.h"

namespace pindra::sdk {

class IAttService {
public:
    virtual ~IAttService() = default;
    virtual bool IsTrackingEnabled() const = 0;
    virtual Task<> RequestAttAuthorization() = 0;
};

class AttService final : public IAttService {
public:
    bool IsTrackingEnabled() const override { return true; }
    Task<> RequestAttAuthorization() override { co_return; }
};

class AttModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Att; }
    Task<> Initialize() override;

private:
    bool IsModuleNeedToBeInstalled() const override { return false; }
    void InstallModule() override { Locator().Bind<IAttService>().AsSingleton<AttService>(); }
};

namespace AttModuleConfiguration {

// Not a load hook on this platform.
void Configure();

} // namespace AttModuleConfiguration
} // namespace pindra::sdk
