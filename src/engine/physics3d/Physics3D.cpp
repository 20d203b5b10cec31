/*
 * Answers queries by testing every enabled collider in turn, and keeps the matrix of layers that
 * ignore each other. The queries never look at that matrix; a body asks for its row through
 * CollidingLayers.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <bitset>

namespace pindra::engine::Physics3D {
namespace {

RunLocal<std::array<std::bitset<Layers::Count>, Layers::Count>> ignoredLayers;

} // namespace

std::span<Collider3D*> OverlapSphere(Vec3 centre, float radius, std::span<Collider3D*> buffer, LayerMask layers) {
    std::size_t count = 0;
    for (Collider3D* const collider : Collider3D::AllEnabled()) {
        // A full buffer ends the search, so the colliders left out are those enabled last. An
        // empty buffer finds nothing.
        if (count == buffer.size())
            break;
        if ((layers & Layers::Mask(collider->Object().Layer())) && collider->InWorld().DistanceTo(centre) <= radius)
            buffer[count++] = collider;
    }
    return buffer.first(count);
}

Collider3D* Linecast(Vec3 from, Vec3 to) {
    Collider3D* first = nullptr;
    float firstEntry = 0;
    for (Collider3D* const collider : Collider3D::AllEnabled()) {
        // Entries are shares of the same way and compare directly: 0.25 lies before 0.6. At a tie
        // the collider enabled earlier stays.
        if (const auto entry = collider->InWorld().EntryOf(from, to); entry && (!first || *entry < firstEntry)) {
            first = collider;
            firstEntry = *entry;
        }
    }
    return first;
}

void IgnoreLayerCollision(int layer, int otherLayer, bool isIgnored) {
    // Both halves are set so that either layer gives the same answer. A bad number of either kind
    // throws in this first line, before anything has changed.
    ignoredLayers->at(layer).set(otherLayer, isIgnored);
    ignoredLayers->at(otherLayer).set(layer, isIgnored);
}

bool IsLayerCollisionIgnored(int layer, int otherLayer) {
    return ignoredLayers->at(layer).test(otherLayer);
}

LayerMask CollidingLayers(int layer) {
    return ~static_cast<LayerMask>(ignoredLayers->at(layer).to_ulong());
}

} // namespace pindra::engine::Physics3D
