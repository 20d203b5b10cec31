#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace pindra::engine {

struct Body3DOptions {
    float mass = 1; // Above 0.
    Vec3 gravity{0, -9.81f, 0};

    // Moved only by whoever places its object.
    bool isKinematic = false;
};

// Moves its object as a point mass. The `Collider3D` beside it stops it at other colliders, along which it slides
// without spinning, bouncing or pushing them.
class RigidBody3D final : public Component {
public:
    explicit RigidBody3D(const Body3DOptions& options = {}) : _options(options) {}

    bool IsKinematic() const { return _options.isKinematic; }

    // In units a second.
    Vec3 Velocity() const { return _velocity; }

    // A push away from `centre` that fades from `power` there to nothing at `radius` from the body's surface. `lift`
    // makes it come from that much further down, which throws things up.
    void AddExplosionImpulse(float power, Vec3 centre, float radius, float lift);

private:
    void OnPhysicsStep() override;
    void LeaveObstacles();

    Body3DOptions _options;
    Vec3 _velocity{0};
};

} // namespace pindra::engine
