/*
 * Ties the privacy policy into the SDK's start-up: Configure adds the installer, which binds the
 * service and later runs its consent steps.
 */
#include "sdk/privacy/PrivacyPolicyModuleInstaller.h"

#include "sdk/Vossel.h"
#include "sdk/privacy/PrivacyPolicyService.h"
#include "sdk/privacy/PrivacyPolicySettings.h"

namespace pindra::sdk {

Task<> PrivacyPolicyModuleInstaller::Initialize() {
    co_await Locator().Require<IPrivacyPolicyService>().InitializeGDPR();
    // Reached only when the player has dealt with everything that was due.
    MarkInitialized();
}

bool PrivacyPolicyModuleInstaller::IsModuleNeedToBeInstalled() const {
    // The service requires these settings, so without them it is not installed at all.
    return Core().isPrivacyPolicyEnabled && Locator().Resolve<PrivacyPolicySettings>();
}

void PrivacyPolicyModuleInstaller::InstallModule() {
    Locator().Bind<IPrivacyPolicyService>().AsSingleton<PrivacyPolicyService>();
}

void PrivacyPolicyModuleConfiguration::Configure() {
    Vossel::AddInstaller<PrivacyPolicyModuleInstaller>();
}

} // namespace pindra::sdk
