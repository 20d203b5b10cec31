#pragma once

// Particles for good news. Each plays while it shows, and takes no room in a row or column.

#include "scenes/theme/Node.h"

namespace pindra::scenes {

// A shot from either side of the parent, and then a light fall from its top.
void AddConfetti(SceneObject& parent);

// Twinkles within a square.
Node<> AddSparkles(SceneObject& parent, float size);

// One burst of stars.
Node<> AddStarBurst(SceneObject& parent);

} // namespace pindra::scenes
