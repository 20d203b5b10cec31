#pragma once

#include "sdk/startup/AbstractModuleInstaller.h"

namespace pindra::sdk {

class AdvertisingModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Advertising; }

    // Ends when every mediation service has reported.
    Task<> Initialize() override;

private:
    bool IsModuleNeedToBeInstalled() const override;
    void InstallModule() override;
};

namespace AdvertisingModuleConfiguration {

void Configure();

} // namespace AdvertisingModuleConfiguration
} // namespace pindra::sdk
