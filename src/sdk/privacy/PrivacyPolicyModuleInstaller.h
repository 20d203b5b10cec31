/*
 * Declares the privacy policy's start-up module, which supplies the install condition, the binding
 * and the waiting step, and the function that adds it to the SDK.
 */
#pragma once

#include "sdk/startup/AbstractModuleInstaller.h"

namespace pindra::sdk {

class PrivacyPolicyModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    Task<> Initialize() override;

private:
    bool IsModuleNeedToBeInstalled() const override;
    void InstallModule() override;
};

namespace PrivacyPolicyModuleConfiguration {

void Configure();

} // namespace PrivacyPolicyModuleConfiguration
} // namespace pindra::sdk
