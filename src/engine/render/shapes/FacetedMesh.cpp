/*
 * Gathers polyhedra into one flat-shaded mesh. Each face gets vertices of its own, as its corners
 * share a normal and a colour with no neighbour, and the edges are then found by pairing the
 * faces' walks round their corners.
 */
#include "engine/render/shapes/FacetedMesh.h"

#include <utility>

namespace pindra::engine {
namespace {

// Zero for a face without area.
Vec3 OutwardNormal(const std::vector<Vec3>& corners, const std::vector<int>& face) {
    const Vec3 first = corners[face[0]];
    // Corners run clockwise seen from outside; mirroring would turn the normal inward.
    const Vec3 normal = glm::cross(corners[face[2]] - first, corners[face[1]] - first);
    const float length = glm::length(normal);
    return length > 0 ? normal / length : Vec3(0);
}

} // namespace

void FacetedMesh::Add(const Polyhedron& shape, const Mat4& transform, std::span<const Color> colors) {
    std::vector<Vec3> corners = shape.corners;
    for (Vec3& corner : corners)
        corner = transform * Vec4(corner, 1);

    // Every edge is walked twice, once each way, so sorting by its corners brings the two walks together.
    std::vector<std::pair<std::pair<int, int>, std::uint32_t>> walks;
    for (std::size_t f = 0; f < shape.faces.size(); ++f) {
        const std::vector<int>& face = shape.faces[f];
        const Vec3 normal = OutwardNormal(corners, face);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        faces.push_back({first, static_cast<std::uint32_t>(face.size())});
        for (std::uint32_t i = 0; i < face.size(); ++i) {
            // `colors` must not be empty, as the remainder divides by its size.
            vertices.push_back({.position = corners[face[i]], .color = colors[f % colors.size()], .normal = normal});
            walks.emplace_back(std::minmax(face[i], face[(i + 1) % face.size()]), first + i);
            // A fan: five corners give 0 1 2, 0 2 3 and 0 3 4.
            if (i >= 2)
                indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
    }

    std::ranges::sort(walks);
    // Walks 2 to 5 and 5 to 2 both sort under (2, 5). The pairing holds only for closed shapes.
    for (std::size_t i = 1; i < walks.size(); i += 2)
        edges.push_back({walks[i - 1].second, walks[i].second});
}

} // namespace pindra::engine
