/*
 * Moves a point mass by its velocity and pushes it out of whatever its collider then overlaps.
 * Each physics step applies gravity, moves the object and only then looks for obstacles, so it
 * corrects overlaps after they occur. Explosions merely change the velocity, which the next step
 * turns into movement.
 */
#include "engine/physics3d/RigidBody3D.h"

#include "engine/core/Direction.h"
#include "engine/core/Time.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/SceneObject.h"

namespace pindra::engine {

void RigidBody3D::AddExplosionImpulse(float power, Vec3 centre, float radius, float lift) {
    if (IsKinematic())
        return;
    const Collider3D* const collider = Object().GetComponent<Collider3D>();
    // Without a collider the shape is a sphere of radius 0, so the distance counts from the
    // object's position.
    const Solid shape = collider ? collider->InWorld() : Solid{Object().Position()};
    // At distance 1 of radius 4 the share is 0.75; power 8 on mass 2 then adds a speed of 3.
    const float share = 1 - InverseLerp(0, radius, shape.DistanceTo(centre));
    _velocity += NormalizedOrZero(shape.centre - centre + Vec3(0, lift, 0)) * power * share / _options.mass;
}

void RigidBody3D::OnPhysicsStep() {
    if (IsKinematic())
        return;
    const auto step = static_cast<float>(Time::PhysicsStep.count());
    _velocity += _options.gravity * step;
    Object().SetPosition(Object().Position() + _velocity * step);
    LeaveObstacles();
}

void RigidBody3D::LeaveObstacles() {
    const Collider3D* const own = Object().GetComponent<Collider3D>();
    // CollidingLayers throws for a number that is no layer, so an object without a layer bit must
    // leave here.
    if (!own || !own->IsActiveAndEnabled() || !Layers::Mask(Object().Layer()))
        return;

    const LayerMask obstacles = Physics3D::CollidingLayers(Object().Layer());
    for (const Collider3D* const other : Collider3D::AllEnabled()) {
        if (other->Object().IsWithin(Object()) || !(obstacles & Layers::Mask(other->Object().Layer())))
            continue;
        // Its own shape is worked out again for each obstacle, because an earlier one may have
        // pushed it.
        if (const auto overlap = own->InWorld().PenetrationInto(other->InWorld())) {
            Object().SetPosition(Object().Position() + overlap->direction * overlap->distance);
            // Takes away only the part that leads into the obstacle: on a floor with direction (0,
            // 1, 0), velocity (3, -2, 0) becomes (3, 0, 0). A body already on its way out keeps
            // its speed.
            _velocity -= overlap->direction * std::min(glm::dot(_velocity, overlap->direction), 0.0f);
        }
    }
}

} // namespace pindra::engine
