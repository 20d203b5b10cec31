#pragma once

#include "engine/physics3d/Collider3D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <vector>

// A query finds at most `bufferAmount` or `count` colliders, and throws `std::invalid_argument` when that is negative.
// The pointers are good until the end of the frame.
namespace pindra::utilities::Utils::PhysicsUtils {

namespace detail {
std::vector<Collider3D*> FindColliders(Vec3 position, float radius, int count, LayerMask layers = Layers::All);
}

// Also draws a debug line to each.
std::vector<Collider3D*> OverlapSphere(Vec3 position, int bufferAmount, float radius);

// Pushes each body once, however many of its colliders are in reach; see `RigidBody3D::AddExplosionImpulse`.
void CreateExplosion(Vec3 position, int bufferAmount, float radius, float power, float upModifier);

// The layers that this one collides with.
LayerMask GetPhysicsLayerMask(int currentLayer);

// The `T`s beside the colliders in the sphere. Nothing, as opposed to an empty list, when there is not even a collider.
template <class T>
std::optional<std::vector<T*>> SphereCastNonAlloc(Vec3 position, float radius, LayerMask layers, int count) {
    const std::vector<Collider3D*> colliders = detail::FindColliders(position, radius, count, layers);
    if (colliders.empty())
        return std::nullopt;
    std::vector<T*> components;
    for (const Collider3D* const collider : colliders) {
        if (T* const component = collider->Object().GetComponent<T>())
            components.push_back(component);
    }
    return components;
}

} // namespace pindra::utilities::Utils::PhysicsUtils
