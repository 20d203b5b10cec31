#pragma once

// Physics in the x-y plane. A `RigidBody` moves its object or is moved by it, `Collider`s on or beneath that object
// give it a shape, and joints tie two bodies together. Bodies are simulated in the coordinates of the nearest
// `PhysicsSpace` above them, or else in the world's, once every `Time::PhysicsStep`; between steps their objects are
// interpolated.
//
// Queries are in world coordinates and look at the objects as they are shown, with their exact outlines.

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <limits>
#include <vector>

namespace pindra::engine {

struct QueryFilter {
    LayerMask layers = Layers::All;

    // Limits to the world z of the collider's object, both included.
    float minDepth = -std::numeric_limits<float>::infinity();
    float maxDepth = std::numeric_limits<float>::infinity();
};

namespace Physics {

// The enabled colliders that the circle touches: front to back, and at equal depth in the order in which they were
// enabled. The pointers are good until the end of the frame.
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, const QueryFilter& filter = {});
std::vector<Collider*> OverlapPoint(Vec2 point, const QueryFilter& filter = {});

// For the frame loop.
void Step();
void Interpolate(float stepFraction);

} // namespace Physics
} // namespace pindra::engine
