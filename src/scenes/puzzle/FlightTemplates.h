#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// The manager of the flying screws, on an object that measures in canvas units.
void BuildFlights(SceneObject& flights);

} // namespace pindra::scenes
