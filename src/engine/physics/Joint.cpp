/*
 * Builds a Box2D joint between two bodies and has both ends reconfigured, since a body's simulated
 * type depends on its joints. Connecting anew or changing the length tears down the old joint and
 * builds another from where the bodies then stand.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace pindra::engine {

void Joint::Connect(Ref<RigidBody> other) {
    Detach();
    _connected = other;
    if (IsActiveAndEnabled())
        Attach();
}

void Joint::Attach() {
    if (!_connected)
        return;

    RigidBody& own = Object().RequireComponent<RigidBody>();
    b2World& world = *own.Native().GetWorld();
    if (_connected.Get() == &own || _connected->Native().GetWorld() != &world)
        throw std::invalid_argument("A joint needs two bodies in one space");

    _joint = Create(world, own.Native(), _connected->Native());
    _joint->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    _ends = {&own, _connected.Get()};
    // Reconfigure may look up a joint's far end through PartnerOf, so the owner and both ends must
    // be recorded by now.
    for (RigidBody* const body : _ends) {
        body->Reconfigure();
        body->Native().SetAwake(true);
    }
}

void Joint::Detach() {
    if (!_joint)
        return;
    // The world is reached through the first end, so the ends are cleared only afterwards.
    _ends[0]->Native().GetWorld()->DestroyJoint(std::exchange(_joint, nullptr));
    for (RigidBody* const body : std::exchange(_ends, {}))
        body->Reconfigure();
}

b2Joint* HingeJoint::Create(b2World& world, b2Body& own, b2Body& other) const {
    b2RevoluteJointDef definition;
    definition.Initialize(&own, &other, own.GetPosition());
    return world.CreateJoint(&definition);
}

void DistanceJoint::SetLength(float length) {
    _length = length;
    Connect(ConnectedBody());
}

b2Joint* DistanceJoint::Create(b2World& world, b2Body& own, b2Body& other) const {
    b2DistanceJointDef definition;
    definition.bodyA = &own;
    definition.bodyB = &other;
    // Slack below the length: at length 3, origins 2 apart are not pulled together.
    definition.minLength = 0;
    definition.length = definition.maxLength = _length;
    return world.CreateJoint(&definition);
}

} // namespace pindra::engine
