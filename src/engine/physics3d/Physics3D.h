#pragma once

// Physics in three dimensions, as far as queries and flying debris need it. It has nothing to do with the simulation in
// engine/physics, and no step of its own: without a `RigidBody3D` it costs nothing. Everything is in world coordinates.

#include "engine/physics3d/Collider3D.h"
#include "engine/scene/Layers.h"

#include <span>

namespace pindra::engine::Physics3D {

// Fills the buffer with the colliders that the sphere touches, as many as fit, and returns the filled part. The
// pointers are good until the end of the frame.
std::span<Collider3D*> OverlapSphere(Vec3 centre, float radius, std::span<Collider3D*> buffer,
                                     LayerMask layers = Layers::All);

// The first collider on the way, or null. Those around `from` do not count.
Collider3D* Linecast(Vec3 from, Vec3 to);

// The layer collision matrix, which bodies obey and queries do not. At first every layer collides with every other.
// All three throw `std::out_of_range` for a number that is no layer.
void IgnoreLayerCollision(int layer, int otherLayer, bool isIgnored = true);
bool IsLayerCollisionIgnored(int layer, int otherLayer);
LayerMask CollidingLayers(int layer);

} // namespace pindra::engine::Physics3D
