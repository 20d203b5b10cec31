#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/shapes/FacetedMesh.h"

namespace pindra::engine {

// Draws a faceted mesh in perspective. It hands on only the faces that look at the eye, because for a mesh of many
// small faces the cost is in the vertices, and a material's culling comes too late to save those.
class FacetedRenderer final : public Drawable {
public:
    FacetedRenderer(std::shared_ptr<const FacetedMesh> mesh, MaterialPtr material)
        : Drawable(std::move(material)), _mesh(std::move(mesh)) {}

    Bounds LocalBounds() const override { return _mesh->LocalBounds(); }

private:
    void Paint(Painter& painter, Color tint) const override;

    std::shared_ptr<const FacetedMesh> _mesh;
};

} // namespace pindra::engine
