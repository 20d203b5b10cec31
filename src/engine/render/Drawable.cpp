/*
 * Tracks the enabled drawables of a run in one unordered list and draws each with its own
 * transform, material and tint. A material stays shared until `OwnMaterial` replaces it with an
 * instance for this drawable.
 */
#include "engine/render/Drawable.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace pindra::engine {
namespace {

RunLocal<std::vector<Drawable*>> enabledDrawables;
RunLocal<std::uint64_t> createdCount;

} // namespace

Drawable::Drawable(MaterialPtr material) : _material(std::move(material)), _creationNumber(++*createdCount) {}

std::span<Drawable* const> Drawable::Enabled() {
    return *enabledDrawables;
}

void Drawable::OnEnable() {
    _enabledIndex = enabledDrawables->size();
    enabledDrawables->push_back(this);
}

// Fills the gap with the last entry, so removal needs no search: disabling A in A, B, C leaves C,
// B, with C's index now 0.
void Drawable::OnDisable() {
    Drawable* const last = enabledDrawables->back();
    last->_enabledIndex = _enabledIndex;
    (*enabledDrawables)[_enabledIndex] = last;
    enabledDrawables->pop_back();
}

void Drawable::SetSharedMaterial(MaterialPtr material) {
    // Compared before the move below overwrites the old material; setting the owned one again
    // keeps it owned.
    _ownsMaterial = _ownsMaterial && material == _material;
    _material = std::move(material);
}

Material& Drawable::OwnMaterial() {
    if (!_ownsMaterial) {
        _material = Share(CurrentMaterial());
        _material->SetName(_material->Name() + " (Instance)");
        _ownsMaterial = true;
    }
    return *_material;
}

Bounds Drawable::WorldBounds() const {
    return LocalBounds().Transformed(Object().LocalToWorld());
}

void Drawable::Draw(Painter& painter, Color tint) const {
    painter.SetTransform(Object().LocalToWorld());
    painter.SetMaterial(_material.get());
    Paint(painter, _tint * tint);
    painter.SetMaterial(nullptr);
}

} // namespace pindra::engine
