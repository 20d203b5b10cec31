#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// The game's name on a gradient, beneath every other canvas.
void BuildBootScreen(SceneObject& scene);

} // namespace pindra::scenes
