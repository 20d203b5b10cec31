/*
 * Passes its mesh to the painter whenever it is painted; without one it draws nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Painter.h"

namespace pindra::engine {

Bounds MeshRenderer::LocalBounds() const {
    return _mesh ? _mesh->LocalBounds() : Bounds();
}

void MeshRenderer::Paint(Painter& painter, Color tint) const {
    if (_mesh)
        painter.DrawMesh(*_mesh, _texture, tint);
}

} // namespace pindra::engine
