#pragma once

// For the sources of this folder only.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <box2d/box2d.h>

#include <memory>
#include <utility>
#include <vector>

namespace pindra::engine {

class Collider;
class RigidBody;
class SceneObject;

inline b2Vec2 ToNative(Vec2 vector) {
    return {vector.x, vector.y};
}

inline Vec2 FromNative(b2Vec2 vector) {
    return {vector.x, vector.y};
}

// The component behind a fixture or joint.
template <class T, class Native>
T& OwnerOf(Native& native) {
    return *reinterpret_cast<T*>(native.GetUserData().pointer);
}

// One Box2D world. Its bodies share it, so it lasts until the last of them is gone.
class Simulation final : private b2ContactFilter, private b2ContactListener {
public:
    Simulation(Ref<SceneObject> origin, Vec2 gravity);

    // The one that a body on `object` belongs to.
    static std::shared_ptr<Simulation> For(const SceneObject& object);
    static std::vector<std::weak_ptr<Simulation>>& All();

    b2World& Native() { return _world; }

    // The object whose coordinates it uses; null for the world's.
    const SceneObject* Origin() const { return _origin.Get(); }

    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }

    // Something may have woken a body, or placed or changed one, since the last step.
    void Stir() { _isQuiet = false; }

    void Step();
    void Interpolate(float stepFraction);

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // A trigger and a collider in it, which may touch with several of its pieces.
    struct Visit {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
        int contacts = 0;
        bool isReported = false;
    };
    void CountContact(b2Contact& contact, int change);

    Ref<SceneObject> _origin;
    b2World _world;
    std::vector<RigidBody*> _bodies;
    std::vector<Visit> _visits;
    // Every body rested through the last step, which was skipped, and none has been touched since.
    bool _isQuiet = false;
};

} // namespace pindra::engine
