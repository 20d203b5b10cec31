#include "engine/render/TriangleCut.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pindra::engine {
namespace {

// Exact where the two are the same, as `Lerp` is, so that what is alike at every corner stays so.
Color Mix(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

DrawVertex Mix(const DrawVertex& from, const DrawVertex& to, float t) {
    return {.position = Lerp(from.position, to.position, t),
            .normal = Lerp(from.normal, to.normal, t),
            .local = Lerp(from.local, to.local, t),
            .uv = Lerp(from.uv, to.uv, t),
            .color = Mix(from.color, to.color, t)};
}

// Corner k and the next one make edge k.
constexpr std::array<unsigned, 3> CornerEdges{0b101, 0b011, 0b110};

} // namespace

bool TriangleCut::CanCut(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    const auto sameColour = [](const Color& x, const Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b; };
    const bool isLinear = (a.color.a == b.color.a && a.color.a == c.color.a) ||
                          (sameColour(a.color, b.color) && sameColour(a.color, c.color));
    return isLinear && a.normal == b.normal && a.normal == c.normal;
}

TriangleCut::Area TriangleCut::AreaOf(const Rect& pixels, glm::ivec2 columnSize) {
    const Vec2 low = 2.0f * pixels.min / Vec2(columnSize) - 1.0f;
    const Vec2 high = 2.0f * pixels.max / Vec2(columnSize) - 1.0f;
    return {low, high, {Vec4(1, 0, 0, -low.x), Vec4(-1, 0, 0, high.x), Vec4(0, 1, 0, -low.y), Vec4(0, -1, 0, high.y)}};
}

void TriangleCut::Begin(std::span<const DrawVertex> vertices) {
    _vertices = vertices;
    _clips.resize(vertices.size());
    _places.resize(vertices.size());
    _corners.clear();
    _made.reserve(8);
}

void TriangleCut::Project(std::size_t first, std::size_t count, const Mat4& worldToClip) {
    for (std::size_t vertex = first; vertex < first + count; ++vertex) {
        const Vec4 clip = worldToClip * Vec4(_vertices[vertex].position, 1);
        _clips[vertex] = clip;
        _places[vertex] = clip.w > 1e-6f ? Vec2(clip) / clip.w : Vec2(std::numeric_limits<float>::infinity());
    }
}

TriangleCut::Result TriangleCut::CutAcross(std::span<const std::uint32_t> triangle, const Area& area,
                                           std::vector<std::uint32_t>& indices) {
    const DrawVertex& first = _vertices[triangle[0]];
    if (!CanCut(first, _vertices[triangle[1]], _vertices[triangle[2]]))
        return Result::Uncut;

    // Side by side, what lies beyond it is cut away. Each side adds at most one corner.
    std::array<Point, 3> corners;
    for (std::size_t corner = 0; corner < 3; ++corner)
        corners[corner] = {_clips[triangle[corner]], triangle[corner], CornerEdges[corner]};
    std::array<Point, 7> polygon;
    std::array<Point, 7> kept;
    std::size_t count = 3;
    std::ranges::copy(corners, polygon.begin());
    _made.clear();
    for (const Vec4& side : area.sides) {
        // Most cross one side or two: those that all of it lies within cut nothing.
        if (glm::dot(side, corners[0].clip) >= 0 && glm::dot(side, corners[1].clip) >= 0 &&
            glm::dot(side, corners[2].clip) >= 0)
            continue;
        std::size_t keptCount = 0;
        for (std::size_t index = 0; index < count; ++index) {
            const Point& from = polygon[index];
            const Point& to = polygon[index + 1 < count ? index + 1 : 0];
            const float fromDistance = glm::dot(side, from.clip);
            const float toDistance = glm::dot(side, to.clip);
            if (fromDistance >= 0)
                kept[keptCount++] = from;
            if ((fromDistance > 0 && toDistance < 0) || (fromDistance < 0 && toDistance > 0))
                kept[keptCount++] = Between(from, to, side, corners);
        }
        std::copy_n(kept.begin(), keptCount, polygon.begin());
        count = keptCount;
        if (count < 3)
            return Result::Outside;
    }

    // The new corners that are left are kept, and numbered after the list's vertices.
    const auto vertexCount = static_cast<std::uint32_t>(_vertices.size());
    for (std::size_t index = 0; index < count; ++index) {
        if (polygon[index].vertex >= vertexCount) {
            _corners.push_back(_made[polygon[index].vertex - vertexCount]);
            polygon[index].vertex = vertexCount + static_cast<std::uint32_t>(_corners.size() - 1);
        }
    }
    for (std::size_t index = 1; index + 1 < count; ++index) {
        indices.push_back(polygon[0].vertex);
        indices.push_back(polygon[index].vertex);
        indices.push_back(polygon[index + 1].vertex);
    }
    return Result::Cut;
}

const DrawVertex& TriangleCut::VertexOf(const Point& point) const {
    return point.vertex < _vertices.size() ? _vertices[point.vertex] : _made[point.vertex - _vertices.size()];
}

TriangleCut::Point TriangleCut::Between(const Point& from, const Point& to, const Vec4& side,
                                        std::span<const Point, 3> corners) {
    // On an edge of the triangle, from the corner that comes first in the list to the other, whichever way the cut
    // goes: a triangle that shares the edge cuts it at the same point.
    const Point* first = &from;
    const Point* second = &to;
    unsigned edges = 0;
    if (const unsigned shared = from.edges & to.edges; shared != 0) {
        const std::size_t edge = shared & 1 ? 0 : shared & 2 ? 1 : 2;
        first = &corners[edge];
        second = &corners[edge + 1 < 3 ? edge + 1 : 0];
        if (second->vertex < first->vertex)
            std::swap(first, second);
        edges = 1u << edge;
    }
    const float firstDistance = glm::dot(side, first->clip);
    const float t = firstDistance / (firstDistance - glm::dot(side, second->clip));
    _made.push_back(Mix(VertexOf(*first), VertexOf(*second), t));
    return {Lerp(first->clip, second->clip, t), static_cast<std::uint32_t>(_vertices.size() + _made.size() - 1), edges};
}

} // namespace pindra::engine
