#include "sdk/startup/LoadHooks.h"

#include "sdk/Vossel.h"

namespace pindra::sdk::LoadHooks {

void BeforeFirstScene() {
    Vossel::GetServiceLocator();
}

// Installers of equal priority install in this order.
void AfterFirstScene() {}

} // namespace pindra::sdk::LoadHooks
