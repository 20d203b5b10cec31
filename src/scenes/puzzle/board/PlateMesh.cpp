#include "scenes/puzzle/board/PlateMesh.h"

#include "engine/core/Polygon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pindra::scenes::PlateMesh {
namespace {

constexpr float DegreesToASegment = 23;

// The shader draws nothing beyond these, measured inwards from the edge.
constexpr float RimOutside = -0.02f;
constexpr float RimInside = 0.12f;
constexpr float ShadowOutside = -0.13f;
constexpr float SideInside = 0.125f;

// A step that moves both edges at the corner outwards by 1, but less at a sharp one.
Vec2 Mitre(std::span<const Vec2> outline, std::size_t i) {
    const std::size_t count = outline.size();
    const Vec2 before = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
    const Vec2 after = glm::normalize(outline[(i + 1) % count] - outline[i]);
    const Vec2 along = (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
    return {along.y, -along.x};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where along the segment from `from` by `step` it meets the one from `otherFrom` by `otherStep`, as a fraction of
// each; nothing if they miss or run parallel.
std::optional<Vec2> Crossing(Vec2 from, Vec2 step, Vec2 otherFrom, Vec2 otherStep) {
    const float denominator = Cross(step, otherStep);
    if (std::abs(denominator) < 1e-9f)
        return std::nullopt;
    const Vec2 offset = otherFrom - from;
    const Vec2 at = Vec2(Cross(offset, otherStep), Cross(offset, step)) / denominator;
    if (at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1)
        return std::nullopt;
    return at;
}

// How much of each corner's step outwards by `depth` it takes. Where a concave corner turns more tightly than that,
// or another part of the outline comes near, whole steps would cross and draw the shadow twice; so a step stops where
// it would meet another, and halfway to an edge in its way.
std::vector<float> Reaches(std::span<const Vec2> outline, float depth) {
    const std::size_t count = outline.size();
    std::vector<Vec2> steps(count);
    std::vector<float> reaches(count, 1);
    for (std::size_t i = 0; i < count; ++i) {
        steps[i] = -Mitre(outline, i) * depth;
        for (std::size_t j = 0; j < count; ++j) {
            const std::size_t k = (j + 1) % count;
            if (j == i || k == i)
                continue;
            if (const auto at = Crossing(outline[i], steps[i] * 2.0f, outline[j], outline[k] - outline[j]))
                reaches[i] = std::min(reaches[i], at->x);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (const auto at = Crossing(outline[i], steps[i] * reaches[i], outline[j], steps[j] * reaches[j])) {
                reaches[i] *= at->x;
                reaches[j] *= at->y;
            }
        }
    }
    return reaches;
}

template <class SecondCoordinate>
void AddBand(Mesh& mesh, std::span<const Vec2> outline, float outside, float inside, SecondCoordinate v) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto count = static_cast<std::uint32_t>(outline.size());
    const std::vector<float> outer = Reaches(outline, outside);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec2 outwards = Mitre(outline, i);
        for (const float depth : {outside * outer[i], 0.0f, inside})
            mesh.vertices.push_back({.position = Vec3(outline[i] - outwards * depth, 0), .uv = {depth, v(outwards)}});
    }
    // Two rings, outside the edge and inside it. Inside, a tight turn folds the band over itself, which draws nothing
    // new where it is opaque; a shared ring would carry the fold outwards into the shadow, as dark spikes at sharp
    // tips. A quad that a tight turn has bent is split along the diagonal that lies within it.
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 &pa = mesh.vertices[a].position, &pb = mesh.vertices[b].position, &pc = mesh.vertices[c].position;
        return Cross(Vec2(pb - pa), Vec2(pc - pa));
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t ring = 0; ring < 2; ++ring) {
            const std::uint32_t here = first + 3 * i + ring, next = first + 3 * ((i + 1) % count) + ring;
            if (turn(here, next + 1, here + 1) >= 0 && turn(here, next, next + 1) >= 0)
                mesh.indices.insert(mesh.indices.end(), {here, next, next + 1, here, next + 1, here + 1});
            else
                mesh.indices.insert(mesh.indices.end(), {here, next, here + 1, next, next + 1, here + 1});
        }
    }
}

} // namespace

std::vector<Vec2> Rounded(std::span<const Vec2> outline, float reach) {
    const std::vector<Vec2> corners = Polygon::Tidied(outline);
    std::vector<Vec2> rounded;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i];
        const Vec2 back = corners[(i + corners.size() - 1) % corners.size()] - corner;
        const Vec2 ahead = corners[(i + 1) % corners.size()] - corner;
        const float cosine = -glm::dot(glm::normalize(back), glm::normalize(ahead));
        const float turn = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
        if (turn < DegreesToASegment) {
            rounded.push_back(corner);
            continue;
        }

        const float length = std::min({reach, glm::length(back) / 2, glm::length(ahead) / 2});
        const Vec2 from = corner + glm::normalize(back) * length, to = corner + glm::normalize(ahead) * length;
        const int segments = static_cast<int>(std::ceil(turn / DegreesToASegment));
        for (int k = 0; k <= segments; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(segments);
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return Polygon::Tidied(rounded);
}

Mesh Face(std::span<const Vec2> outline, float degrees, float opacity) {
    const Vec2 toLight = RotationZ(-degrees) * Vec3(-0.55f, 0.835f, 0);
    const auto towardsLight = [&](Vec2 vector) { return glm::dot(vector, toLight); };

    Mesh mesh;
    if (outline.size() < 3)
        return mesh;

    const float farthest = towardsLight(std::ranges::min(outline, {}, towardsLight));
    const float nearest = towardsLight(std::ranges::max(outline, {}, towardsLight));
    for (const Vec2& corner : outline) {
        mesh.vertices.push_back({.position = Vec3(corner, 0),
                                 .uv = {1, 2 + InverseLerp(farthest, nearest, towardsLight(corner))},
                                 .color = Color::White().WithAlpha(opacity)});
    }
    for (const auto& triangle : Polygon::Triangulate(outline))
        mesh.indices.insert(mesh.indices.end(), triangle.begin(), triangle.end());

    AddBand(mesh, outline, RimOutside, RimInside,
            [&](Vec2 outwards) { return Clamp01(0.5f + 0.5f * towardsLight(outwards)); });
    return mesh;
}

Mesh SideAndShadow(std::span<const Vec2> outline) {
    Mesh mesh;
    if (outline.size() >= 3)
        AddBand(mesh, outline, ShadowOutside, SideInside, [](Vec2) { return -1.0f; });
    return mesh;
}

} // namespace pindra::scenes::PlateMesh
