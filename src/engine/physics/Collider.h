#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Pose.h"
#include "engine/scene/SceneObject.h"

#include <span>
#include <vector>

class b2Fixture;
class b2Shape;

namespace pindra::engine {

class RigidBody;

struct ColliderOptions {
    // Colliders push one another only within a group. One of group 0 is just there for queries. Two polygons that are
    // enabled inside one another never push each other: they could not be pulled apart, and would tremble for ever.
    int group = 0;

    // Pushes nothing, but reports the colliders of every group above 0 that move into it.
    bool isTrigger = false;

    // From 0 for ice to about 1 for rubber.
    float friction = 0.2f;
};

// A shape in its object's coordinates, whose scale must be uniform. Queries find it by its object's layer. To push or
// to trigger it needs a `RigidBody` on its object or above, to which it is fixed as it stands when it is enabled.
class Collider : public Component {
public:
    // Raised between physics steps, with the collider that came in.
    Event<Collider&> TriggerEntered;

    int Group() const { return _options.group; }

    // Whether it pushes the others of its group and is pushed by them; a trigger reports it either way. Its body, and
    // what rested on it, wake when it stops.
    bool IsPushing() const { return _isPushing; }
    void SetPushing(bool isPushing);

    // With a circle in the world.
    bool Overlaps(Vec2 centre, float radius) const;

    // In the order in which they were enabled.
    static std::span<Collider* const> AllEnabled();

protected:
    struct Mass {
        float area = 0;
        Vec2 centre{0};
        float squaredGyrationRadius = 0;
    };

    explicit Collider(const ColliderOptions& options) : _options(options) {}

    void AddFixture(const b2Shape& shape);

private:
    friend class RigidBody;
    friend class Simulation;

    virtual bool OverlapsLocal(Vec2 centre, float radius) const = 0;

    // Calls `AddFixture` for each convex piece of the shape as it lies on the body.
    virtual Mass AddFixtures(const Pose& onBody) = 0;

    void OnEnable() final;
    void OnDisable() final;
    void Detach();
    void FindEntangled();
    bool Pushes(const Collider& other) const;

    ColliderOptions _options;
    bool _isPushing = true;
    RigidBody* _body = nullptr; // It detaches its colliders before it goes.
    std::vector<b2Fixture*> _fixtures;
    std::vector<Ref<const Collider>> _entangled;
    Mass _mass;
};

// Around its object's origin.
class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius, const ColliderOptions& options = {}) : Collider(options), _radius(radius) {}

private:
    bool OverlapsLocal(Vec2 centre, float radius) const override;
    Mass AddFixtures(const Pose& onBody) override;

    float _radius;
};

class PolygonCollider final : public Collider {
public:
    // Any simple outline, concave too. Throws `std::invalid_argument` for another.
    explicit PolygonCollider(std::span<const Vec2> outline, const ColliderOptions& options = {});

    // In the world.
    Rect Bounds() const;

private:
    bool OverlapsLocal(Vec2 centre, float radius) const override;
    Mass AddFixtures(const Pose& onBody) override;

    std::vector<Vec2> _outline;
    Rect _localBounds;
};

} // namespace pindra::engine
