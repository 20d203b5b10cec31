/*
 * Keeps the list of enabled 3D colliders, which queries and bodies walk in order, and works out
 * each shape's place in the world afresh whenever it is asked.
 */
#include "engine/physics3d/Collider3D.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace pindra::engine {
namespace {

RunLocal<std::vector<Collider3D*>> enabledColliders;

} // namespace

std::span<Collider3D* const> Collider3D::AllEnabled() {
    return *enabledColliders;
}

void Collider3D::OnEnable() {
    enabledColliders->push_back(this);
}

void Collider3D::OnDisable() {
    std::erase(*enabledColliders, this);
}

Solid SphereCollider::InWorld() const {
    // A mirrored object has a negative scale, which must not shrink the sphere: radius 0.5 at
    // scale (-2, 1, 1) gives 1.
    const Vec3 scale = glm::abs(Object().Scale());
    return {.centre = Object().Position(), .radius = _radius * std::max({scale.x, scale.y, scale.z})};
}

Solid BoxCollider::InWorld() const {
    // Halved because a solid reaches this far to either side of its centre.
    return {Object().Position(), Object().Rotation(), glm::abs(_size * Object().Scale()) / 2.0f};
}

} // namespace pindra::engine
