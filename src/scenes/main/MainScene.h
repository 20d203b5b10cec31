#pragma once

#include "gameplay/levels/LevelsSetup.h"
#include "scenes/app/AppRoot.h"

namespace pindra::scenes {

struct MainSceneParts {
    // Call it before the first frame, so that a mistake in the configuration, or a level set of which no level loads,
    // stops the start. Throws `DataError`.
    static MainSceneParts Load();

    AppRootParts app;
    gameplay::LevelSets levels;
};

// The whole game but for the SDK. It shows its first screen until an entry point sets `EconomicsApp` going.
void BuildMainScene(SceneObject& scene, const MainSceneParts& parts);

} // namespace pindra::scenes
