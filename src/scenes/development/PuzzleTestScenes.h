#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/levels/LevelsSetup.h"

namespace pindra::scenes {

// The puzzle alone, with buttons for its levels, its boosters, breaking plates and the authoring commands.
void BuildPuzzleTestScene(SceneObject& scene, gameplay::LevelSets levels);

// The puzzle with slots to fly screws between, and with slots that feed its toolbox.
void BuildFlightTestScene(SceneObject& scene, gameplay::LevelSets levels);

} // namespace pindra::scenes
