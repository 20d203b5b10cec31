/*
 * Copies the faces that look at the eye into the painter's scratch mesh and draws that, leaving
 * the shared mesh untouched.
 */
#include "engine/render/shapes/FacetedRenderer.h"

#include "engine/render/Painter.h"

namespace pindra::engine {

void FacetedRenderer::Paint(Painter& painter, Color tint) const {
    const Vec3 eye = painter.Eye();
    Mesh& seen = painter.ScratchMesh();
    for (const FacetedMesh::Face& face : _mesh->faces) {
        const auto corners = std::span(_mesh->vertices).subspan(face.first, face.count);
        // One corner speaks for a flat face. Faces seen edge-on, or with a zero normal, are
        // dropped.
        if (!(glm::dot(corners[0].normal, eye - corners[0].position) > 0))
            continue;

        // Dropped faces shift the vertices, so the indices are made anew.
        const auto first = static_cast<std::uint32_t>(seen.vertices.size());
        seen.vertices.insert(seen.vertices.end(), corners.begin(), corners.end());
        for (std::uint32_t i = 2; i < face.count; ++i) {
            for (const std::uint32_t index : {first, first + i - 1, first + i})
                seen.indices.push_back(index);
        }
    }
    painter.DrawMesh(seen, {}, tint);
}

} // namespace pindra::engine
