#include "scenes/puzzle/board/PlateMesh.h"

#include <gtest/gtest.h>

namespace pindra::tests {
namespace {

using namespace scenes;

float Turn(const Mesh& mesh, std::size_t first) {
    const Vec3 a = mesh.vertices[mesh.indices[first]].position, b = mesh.vertices[mesh.indices[first + 1]].position,
               c = mesh.vertices[mesh.indices[first + 2]].position;
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Outside the edge the band draws the shadow, which darkens wherever two triangles overlap; overlap shows as a
// triangle turned the wrong way round. The corners are those of the first level's roof, of a thin sliver and of a
// scalloped edge whose arcs meet in cusps.
TEST(PlateMeshTest, ShadowNeverFoldsOverItself) {
    const std::vector<std::vector<Vec2>> outlines{
        {{-4.2f, -1.9f}, {4.2f, -1.9f}, {0, 1.9f}},
        {{-3, -0.15f}, {3, 0}, {-3, 0.15f}},
        {{-1.5f, 0},
         {-1.2f, -0.4f},
         {-0.75f, -0.5f},
         {-0.3f, -0.4f},
         {0, 0},
         {0.3f, -0.4f},
         {0.75f, -0.5f},
         {1.2f, -0.4f},
         {1.5f, 0},
         {1.5f, 1},
         {-1.5f, 1}},
    };
    for (const auto& corners : outlines) {
        const std::vector<Vec2> outline = PlateMesh::Rounded(corners);
        for (const Mesh& mesh : {PlateMesh::SideAndShadow(outline), PlateMesh::Face(outline, 0)}) {
            ASSERT_FALSE(mesh.indices.empty());
            int folded = 0;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const bool outside = mesh.vertices[mesh.indices[i]].uv.x < 0 ||
                                     mesh.vertices[mesh.indices[i + 1]].uv.x < 0 ||
                                     mesh.vertices[mesh.indices[i + 2]].uv.x < 0;
                if (outside && Turn(mesh, i) < -1e-6f)
                    ++folded;
            }
            EXPECT_EQ(folded, 0) << "an outline of " << corners.size() << " corners";
        }
    }
}

// Nothing folds around a plain convex plate, so its band keeps its full depth all round, as it always had.
TEST(PlateMeshTest, ConvexPlateKeepsTheWholeBand) {
    const std::vector<Vec2> outline = PlateMesh::Rounded(std::vector<Vec2>{{-2, -2}, {2, -2}, {2.5f, 2}, {-2, 2}});
    const Mesh mesh = PlateMesh::SideAndShadow(outline);
    ASSERT_EQ(mesh.vertices.size(), 3 * outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_FLOAT_EQ(mesh.vertices[3 * i].uv.x, -0.13f);
        EXPECT_EQ(Vec2(mesh.vertices[3 * i + 1].position), outline[i]);
        EXPECT_FLOAT_EQ(mesh.vertices[3 * i + 2].uv.x, 0.125f);
    }
}

} // namespace
} // namespace pindra::tests
