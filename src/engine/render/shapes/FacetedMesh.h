#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/shapes/Primitives.h"

#include <span>

namespace pindra::engine {

// Flat-shaded solids gathered into one mesh, for a material that culls back faces. It knows where its faces meet, so
// that an `EdgeFringe` can smooth them.
struct FacetedMesh : Mesh {
    // A run of vertices.
    struct Face {
        std::uint32_t first;
        std::uint32_t count;
    };

    // Each index is that of the vertex at which the edge starts on its way round one of its two faces.
    struct Edge {
        std::uint32_t start;
        std::uint32_t oppositeStart;
    };

    // The transform must not mirror. The faces take the colours in turn, so two of them stripe a round shape.
    void Add(const Polyhedron& shape, const Mat4& transform, std::span<const Color> colors);
    void Add(const Polyhedron& shape, const Mat4& transform = Mat4(1), Color color = {}) {
        Add(shape, transform, {&color, 1});
    }

    std::vector<Face> faces;
    std::vector<Edge> edges;
};

} // namespace pindra::engine
