#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// A soft gradient with a glow behind the board, one unit square.
void BuildPuzzleBackdrop(SceneObject& backdrop);

} // namespace pindra::scenes
