#include "scenes/Game.h"

#include "engine/scene/Scenes.h"
#include "scenes/boot/BootScreen.h"
#include "services/StandInBehaviour.h"

namespace pindra::scenes {

void StartGame(const LaunchOptions& /*options*/) {
    // Read now, so that a mistake in services.json stops the start.
    services::StandInBehaviour::Current();

    Scenes::Register("Boot", BuildBootScreen);
    Scenes::Load("Boot");
}

} // namespace pindra::scenes
