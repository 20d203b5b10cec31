/*
 * Finds the colliders in a sphere and acts on them. The queries share `FindColliders`, which owns
 * the buffer and cuts it to what was found. An explosion then goes from colliders to the bodies
 * above them, so a body whose colliders did not fit in the buffer gets no push.
 */
#include "utilities/physics/PhysicsUtils.h"

#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/RigidBody3D.h"
#include "engine/render/DebugLines.h"

#include <algorithm>
#include <stdexcept>

namespace pindra::utilities::Utils::PhysicsUtils {

std::vector<Collider3D*> detail::FindColliders(Vec3 position, float radius, int count, LayerMask layers) {
    if (count < 0)
        throw std::invalid_argument("a buffer cannot have a negative size");
    std::vector<Collider3D*> buffer(count);
    // The query fills the buffer from the size it already has, so it must be sized first. With a
    // count of 16 and 3 hits, 3 pointers remain.
    buffer.resize(Physics3D::OverlapSphere(position, radius, buffer, layers).size());
    return buffer;
}

std::vector<Collider3D*> OverlapSphere(Vec3 position, int bufferAmount, float radius) {
    std::vector<Collider3D*> colliders = detail::FindColliders(position, radius, bufferAmount);
    for (const Collider3D* const collider : colliders)
        DebugLines::Draw({position, collider->Object().Position(), Color::Hex(0xff0000)}, 2s);
    return colliders;
}

void CreateExplosion(Vec3 position, int bufferAmount, float radius, float power, float upModifier) {
    const auto bodyOf = [](const Collider3D* collider) {
        return collider->Object().GetComponentInParent<RigidBody3D>();
    };
    const std::vector<Collider3D*> colliders = detail::FindColliders(position, radius, bufferAmount);
    for (auto collider = colliders.begin(); collider != colliders.end(); ++collider) {
        RigidBody3D* const body = bodyOf(*collider);
        // A body counts only at the first collider that leads to it. If the colliders at 0 and 2
        // share one, the search from 2 stops at 0 and skips it. Colliders without a body drop out
        // before the search.
        if (body && std::ranges::find(colliders, body, bodyOf) == collider)
            body->AddExplosionImpulse(power, position, radius, upModifier);
    }
}

LayerMask GetPhysicsLayerMask(int currentLayer) {
    return Physics3D::CollidingLayers(currentLayer);
}

} // namespace pindra::utilities::Utils::PhysicsUtils
