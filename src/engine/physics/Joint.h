#pragma once

#include "engine/physics/RigidBody.h"

class b2Joint;
class b2World;

namespace pindra::engine {

// Ties the body on its object to another in the same space, from where the two stand when it is connected or enabled.
// It lets go when it is disabled or when either body is destroyed.
class Joint : public Component {
public:
    Ref<RigidBody> ConnectedBody() const { return _connected; }
    void Connect(Ref<RigidBody> other);

protected:
    explicit Joint(Ref<RigidBody> other) : _connected(other) {}

private:
    friend class RigidBody;

    virtual b2Joint* Create(b2World& world, b2Body& own, b2Body& other) const = 0;

    void OnEnable() final { Attach(); }
    void OnDisable() final { Detach(); }
    void Attach();
    void Detach();
    const RigidBody& PartnerOf(const RigidBody& body) const { return *_ends[_ends[0] == &body ? 1 : 0]; }

    Ref<RigidBody> _connected;
    b2Joint* _joint = nullptr;
    std::array<RigidBody*, 2> _ends{}; // While attached. A body detaches its joints before it goes.
};

// The other body turns freely about this object's origin.
class HingeJoint final : public Joint {
public:
    explicit HingeJoint(Ref<RigidBody> other = {}) : Joint(other) {}

private:
    b2Joint* Create(b2World& world, b2Body& own, b2Body& other) const override;
};

// Like a thread, it keeps the origins of the two bodies no further apart than its length, in the units of their space.
class DistanceJoint final : public Joint {
public:
    DistanceJoint(Ref<RigidBody> other, float length) : Joint(other), _length(length) {}

    float Length() const { return _length; }
    void SetLength(float length);

private:
    b2Joint* Create(b2World& world, b2Body& own, b2Body& other) const override;

    float _length;
};

} // namespace pindra::engine
