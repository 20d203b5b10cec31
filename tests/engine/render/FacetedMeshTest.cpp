#include "engine/render/shapes/FacetedMesh.h"

#include <gtest/gtest.h>

namespace pindra::tests {
namespace {

// A face turned the wrong way would be culled, and an edge paired wrongly would be smoothed across the shape.
TEST(FacetedMeshTest, PrimitivesAreClosedAndFaceOutwards) {
    using namespace Primitives;
    for (const Polyhedron& shape : {Box(), Box(0), Cylinder(7, 0.5f), Cone(3), Sphere(4), Sphere(), Dome(), Prism()}) {
        FacetedMesh mesh;
        mesh.Add(shape);
        for (const Vertex& vertex : mesh.vertices)
            EXPECT_GT(glm::dot(vertex.normal, vertex.position), 0);

        EXPECT_EQ(2 * mesh.edges.size(), mesh.vertices.size());
        for (const FacetedMesh::Edge& edge : mesh.edges) {
            const Vertex& start = mesh.vertices[edge.start];
            const Vertex& end = mesh.vertices[edge.oppositeStart];
            EXPECT_NEAR(glm::dot(end.position - start.position, start.normal), 0, 1e-5);
            EXPECT_NEAR(glm::dot(end.position - start.position, end.normal), 0, 1e-5);
        }
    }
}

} // namespace
} // namespace pindra::tests
