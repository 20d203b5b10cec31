/*
 * Answers overlap queries by going through the enabled colliders, and drives the simulations for
 * the frame loop. The list of simulations owns none of them: entries are locked for use, and Step
 * drops the expired ones.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"

#include <algorithm>

namespace pindra::engine::Physics {

std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, const QueryFilter& filter) {
    const auto depthOf = [](const Collider* collider) { return collider->Object().Position().z; };

    std::vector<Collider*> hits;
    for (Collider* const collider : Collider::AllEnabled()) {
        if (!(filter.layers & Layers::Mask(collider->Object().Layer())))
            continue;
        const float depth = depthOf(collider);
        // Inserting behind equal depths keeps the order of enabling: 2, 1, 2 becomes 1, 2, 2 with
        // the earlier 2 first.
        if (depth >= filter.minDepth && depth <= filter.maxDepth && collider->Overlaps(centre, radius))
            hits.insert(std::ranges::upper_bound(hits, depth, {}, depthOf), collider);
    }
    return hits;
}

std::vector<Collider*> OverlapPoint(Vec2 point, const QueryFilter& filter) {
    return OverlapCircle(point, 0, filter);
}

// A trigger's handler may begin another simulation, hence the index.
void Step() {
    auto& simulations = Simulation::All();
    std::erase_if(simulations, [](const auto& simulation) { return simulation.expired(); });
    for (std::size_t i = 0; i < simulations.size(); ++i) {
        // The lock keeps the simulation alive through its own step, even if a handler releases its
        // last other owner.
        if (const auto simulation = simulations[i].lock())
            simulation->Step();
    }
}

void Interpolate(float stepFraction) {
    for (const auto& entry : Simulation::All()) {
        if (const auto simulation = entry.lock())
            simulation->Interpolate(stepFraction);
    }
}

} // namespace pindra::engine::Physics
