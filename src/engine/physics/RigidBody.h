#pragma once

#include "engine/physics/Pose.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

class b2Body;
class b2RevoluteJoint;

namespace pindra::engine {

class Simulation;

enum class BodyType {
    Static,    // Stands where its object is.
    Kinematic, // Travels to where its object is, and drags or pushes dynamic bodies on the way.
    Dynamic,   // Moves its object. Placing the object puts the body there.
};

// Its mass is the area of its solid colliders; without any it is a point of mass 1. A dynamic body that hinges pin to
// static bodies at two places has no freedom left, and is kept exactly still for as long as that lasts.
class RigidBody final : public Component {
public:
    explicit RigidBody(BodyType type = BodyType::Dynamic) : _type(type) {}
    ~RigidBody() override;

    BodyType Type() const { return _type; }
    void SetType(BodyType type);

    // The share of its speed and of its spin that it loses in a second: 0 at first, 2 for a heavy pendulum.
    void SetDamping(float damping);

    // How strongly its space's gravity pulls it: 1 at first.
    void SetGravityScale(float scale);

    // How a body that hangs from one pin swings.
    struct Swing {
        // In radians a second, at the least, while it swings free: where it would be slower by itself, gravity pulls
        // it harder, up to 100 times. While it leans on another body, gravity pulls it 4 times as hard at most.
        float frequency = 0;
        // 1 for just too much to swing back, 0 for none.
        float dampingRatio = 1;
        // Once it has come below the pin, the pin holds it for good where gravity turns it less than this share of
        // the most that it could: 0.1 leaves it within 6 degrees of hanging straight.
        float pinFriction = 0;
        // After swinging this long, what is left of its turning is damped away, as the pin's friction would, so that
        // it comes to rest even where it leans on others that push back.
        Seconds settleAfter = Seconds::max();
    };

    // For a dynamic body that one pin holds, until its colliders, joints or type change; then its gravity scale and
    // damping stay as they are. False, changing nothing, for another body.
    bool SetSwing(const Swing& swing);

    // In the space's units a second.
    void SetVelocity(Vec2 velocity);

    // In degrees a second, anticlockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // False once it has been all but still for a moment.
    bool IsMoving() const;

private:
    friend class Collider;
    friend class Joint;
    friend class Simulation;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Made at its first use, because a collider or joint may be enabled before its body.
    b2Body& Native();

    // After a change of type, colliders or joints.
    void Reconfigure();
    bool IsPinned() const;
    b2RevoluteJoint* SinglePin() const;
    void Hang();
    bool IsLeaning() const;
    void UpdateMass();

    // Asleep, or one that never moves, prepared since it was last touched, and shown where it rests: its steps would
    // change nothing, and are skipped until it wakes, its object is placed or the game changes it.
    bool IsResting() const;
    void MarkDue();
    void OnPoseChanged() override { MarkDue(); }

    void PrepareStep();
    void NoteStillness();
    bool IsStill() const;
    void Settle(bool wasStill);
    void Show(float stepFraction);

    BodyType _type;
    float _damping = 0;
    float _gravityScale = 1;

    struct Hanging {
        float gravityScale = 1;  // While it swings free.
        float damping = 0;       // Then.
        float toppleDamping = 0; // While it stands above its pin, so that it is not slow to fall.
        float grip = 0;          // Then, in the simulation's units of torque.
        Seconds settleAfter = Seconds::max();
        Seconds swungFor{};
        Seconds clearFor{}; // Since it last touched another body.
        bool isGripped = false;
    };
    std::optional<Hanging> _hanging;
    std::shared_ptr<Simulation> _simulation;
    b2Body* _body = nullptr;
    Pose _beforeStep;
    Pose _shown;
    Pose _stillAt;
    Seconds _stillFor{};
    bool _isDue = true;      // Changed or placed since it was last prepared.
    bool _isSettled = false; // Prepared while it rested, and shown there since.
};

} // namespace pindra::engine
