/*
 * Runs one Box2D world for each physics space and one for objects outside any space, and does no
 * work while all bodies in it rest. Step prepares the bodies that do not rest, steps the world and
 * then raises the trigger events; Interpolate later shows those bodies between two steps. Box2D
 * calls the contact filter and the listener from inside its own code, so the listener merely
 * counts contacts in a list of visits, and handlers run from that list after the step.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace pindra::engine {
namespace {

constexpr int VelocityIterations = 12;
constexpr int PositionIterations = 6;

} // namespace

Simulation::Simulation(Ref<SceneObject> origin, Vec2 gravity) : _origin(origin), _world(ToNative(gravity)) {
    // The world keeps bare pointers to this object for both roles, so it must not move while the
    // world is in use.
    _world.SetContactFilter(this);
    _world.SetContactListener(this);
}

std::shared_ptr<Simulation> Simulation::For(const SceneObject& object) {
    static RunLocal<std::shared_ptr<Simulation>> ofTheWorld;

    PhysicsSpace* const space = object.GetComponentInParent<PhysicsSpace>();
    // A reference to the owner's own slot: filling it below is what lets the next body in the same
    // space find this simulation.
    std::shared_ptr<Simulation>& simulation = space ? space->_simulation : *ofTheWorld;
    if (!simulation) {
        simulation = space ? std::make_shared<Simulation>(space->Object(), space->_gravity)
                           : std::make_shared<Simulation>(nullptr, PhysicsSpace::DefaultGravity);
        All().push_back(simulation);
    }
    return simulation;
}

std::vector<std::weak_ptr<Simulation>>& Simulation::All() {
    static RunLocal<std::vector<std::weak_ptr<Simulation>>> all;
    return *all;
}

// A step of a world in which every body rests, and stays where it is, would change nothing; nor would the preparing of
// a body that rests. Box2D only wakes bodies during its step, or when it is told to, which stirs this.
void Simulation::Step() {
    if (!_isQuiet) {
        _isQuiet = true;
        for (RigidBody* const body : _bodies) {
            if (!body->IsResting()) {
                _isQuiet = false;
                body->PrepareStep();
            }
        }
    }
    // Asked again because the loop may just have found every body at rest; then this step is
    // skipped already, not only the next.
    if (!_isQuiet)
        _world.Step(static_cast<float>(Time::PhysicsStep.count()), VelocityIterations, PositionIterations);

    // Handlers may change the world, which is locked during its step.
    std::erase_if(_visits, [](const Visit& visit) { return visit.contacts <= 0 || !visit.trigger || !visit.visitor; });
    for (Visit& visit : _visits) {
        // Marked before the handler runs, so a visit is reported once, however many pieces touch.
        // One that begins and ends within a single step is down to 0 contacts and was erased
        // above, unreported.
        if (!std::exchange(visit.isReported, true))
            Log::Guard("a trigger", [&] { visit.trigger->TriggerEntered.Raise(*visit.visitor); });
    }
}

void Simulation::Interpolate(float stepFraction) {
    if (_isQuiet)
        return;
    for (RigidBody* const body : _bodies) {
        if (!body->IsResting())
            body->Show(stepFraction);
    }
}

bool Simulation::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    // A sensor has to pass with a solid fixture, or no contact would begin and no visit be
    // counted. Two sensors never meet.
    if (first->IsSensor() || second->IsSensor())
        return first->IsSensor() != second->IsSensor();
    return OwnerOf<Collider>(*first).Pushes(OwnerOf<Collider>(*second));
}

void Simulation::BeginContact(b2Contact* contact) {
    CountContact(*contact, 1);
}

void Simulation::EndContact(b2Contact* contact) {
    CountContact(*contact, -1);
}

void Simulation::CountContact(b2Contact& contact, int change) {
    b2Fixture* sensor = contact.GetFixtureA();
    b2Fixture* other = contact.GetFixtureB();
    // Box2D may give the pair in either order. As the filter refuses two sensors, the other one is
    // solid after the swap.
    if (other->IsSensor())
        std::swap(sensor, other);
    if (!sensor->IsSensor())
        return;

    const Ref<Collider> trigger = OwnerOf<Collider>(*sensor), visitor = OwnerOf<Collider>(*other);
    const auto visit = std::ranges::find_if(
        _visits, [&](const Visit& known) { return known.trigger == trigger && known.visitor == visitor; });
    // With two pieces inside, the count goes 1, 2, and the visit lasts until both have left. An
    // end without a known visit is dropped, not stored as -1.
    if (visit != _visits.end())
        visit->contacts += change;
    else if (change > 0)
        _visits.push_back({trigger, visitor, change});
}

} // namespace pindra::engine
