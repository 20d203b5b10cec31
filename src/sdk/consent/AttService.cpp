/*
 * Requests tracking authorization as a startup step, and marks the module initialized even when no
 * service is bound.
 */
#include "sdk/consent/AttService.h"

#include "sdk/Vossel.h"

namespace pindra::sdk {

Task<> AttModuleInstaller::Initialize() {
    if (IAttService* const attService = Locator().Resolve<IAttService>())
        co_await attService->RequestAttAuthorization();
    MarkInitialized();
}

void AttModuleConfiguration::Configure() {
    Vossel::AddInstaller<AttModuleInstaller>();
}

} // namespace pindra::sdk
