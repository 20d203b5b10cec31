#pragma once

#include "engine/scene/SceneObject.h"

// Templates of effects that play at once, above every plate, and then remove themselves.
namespace pindra::scenes {

// These two are drawn for a plate 4 units across and scaled down for smaller ones.
void BuildHammerHit(SceneObject& object);
void BuildPlateShards(SceneObject& object);

void BuildBombBlast(SceneObject& object);

} // namespace pindra::scenes
