#pragma once

#include "scenes/theme/Node.h"

namespace pindra::scenes {

// Fills its parent.
Node<> AddBoosterBar(SceneObject& parent);

} // namespace pindra::scenes
