#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/board/Hole.h"
#include "gameplay/levels/LevelData.h"

namespace pindra::scenes {

// A plate with its holes, hinges and screws, into an object that is placed already. `firstHole` is the number of its
// first hole in the level: of two screws on one layer the later is in front. `totalScale` is the level's on this
// screen, for the side, which is offset in the world: so that it is as thick on every screen, and a screw is covered
// alike.
void BuildPlate(SceneObject& object, const gameplay::PlateData& plate, int firstHole, float totalScale);

// One of those holes, likewise.
void BuildHole(SceneObject& object, const gameplay::Hole::Settings& settings, int layer, int number);

} // namespace pindra::scenes
