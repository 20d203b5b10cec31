#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace pindra::engine {

class Simulation;

// Gives the bodies beneath its object a simulation of their own, in that object's coordinates. They behave the same to
// the last bit wherever the object stands, however it is scaled and whatever was simulated before.
class PhysicsSpace final : public Component {
public:
    // In the space's units per second squared.
    static constexpr Vec2 DefaultGravity{0, -9.81f};

    explicit PhysicsSpace(Vec2 gravity = DefaultGravity) : _gravity(gravity) {}

private:
    friend class Simulation;

    Vec2 _gravity;
    std::shared_ptr<Simulation> _simulation;
};

} // namespace pindra::engine
