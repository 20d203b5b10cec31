#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// The hold-to-build prototype, on the first of the game's dioramas. Throws `DataError`.
void BuildPrototypeScene(SceneObject& scene);

} // namespace pindra::scenes
