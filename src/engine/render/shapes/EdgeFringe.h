#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/shapes/FacetedMesh.h"

namespace pindra::engine {

// Smooths the outlines and stripes of a mesh that a `FacetedRenderer` on the same object draws in perspective:
// along each it lays a strip, one pixel wide, that fades from the face's colour to nothing. That touches a few thousand
// pixels where multisampling would touch them all.
class EdgeFringe final : public Drawable {
public:
    // `surface` is the mesh's own material. Its shader must honour the alpha of the vertices.
    EdgeFringe(std::shared_ptr<const FacetedMesh> mesh, const Material& surface);

    Bounds LocalBounds() const override { return _mesh->LocalBounds(); }

private:
    void Paint(Painter& painter, Color tint) const override;

    std::shared_ptr<const FacetedMesh> _mesh;
};

} // namespace pindra::engine
