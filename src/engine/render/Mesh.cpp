/*
 * Builds triangle lists from quads and finds the boxes around them. Rectangles, gradients and
 * slices all end in `AddQuad`, which appends, so one mesh can gather many shapes until `Clear`.
 * The corner order that `AddRect` uses is relied on by `AddGradient`.
 */
#include "engine/render/Mesh.h"

#include <array>

namespace pindra::engine {
namespace {

// Where an axis of a nine-slice picture is cut.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// `borderScale` moves the cuts on the target but not those in the picture. From 0 to 100 with a
// sprite length of 40, borders of 10 and a scale of 1, the positions are 0, 10, 90, 100 and the
// `uv` 0, 0.25, 0.75, 1.
Cuts Cut(float from, float to, float spriteLength, float lowBorder, float highBorder, float borderScale) {
    return {{from, from + lowBorder * borderScale, to - highBorder * borderScale, to},
            {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1}};
}

} // namespace

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 centre = transform * Vec4(Centre(), 1);
    const Vec3 half = Size() / 2.0f;
    // Absolute values give the furthest reach of any corner without visiting all eight: half sizes
    // (2, 1, 0) turned by a right angle about z become (1, 2, 0). It holds for transforms that
    // leave w at 1.
    const Vec3 reach =
        glm::abs(transform[0] * half.x) + glm::abs(transform[1] * half.y) + glm::abs(transform[2] * half.z);
    return {centre - reach, centre + reach};
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, so with 8 vertices present the triangles are 8, 9, 10 and 8, 10,
    // 11.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddRect(const Rect& rect, Color color, const Rect& uv) {
    AddQuad({{rect.min, 0}, uv.min, color}, {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color},
            {{rect.max, 0}, uv.max, color}, {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color});
}

void Mesh::AddGradient(const Rect& rect, Color bottom, Color top) {
    AddRect(rect, bottom);
    // `AddRect` puts the two top corners last.
    vertices.end()[-2].color = vertices.end()[-1].color = top;
}

void Mesh::AddSlices(Sprite sprite, const Rect& rect, Color color, float borderScale) {
    const SpriteBorder border = sprite.Border();
    if (border == SpriteBorder()) {
        AddRect(rect, color);
        return;
    }

    // Both axes shrink alike, so that round corners stay round.
    const Vec2 borders(border.left + border.right, border.bottom + border.top);
    // Borders of 20 and 20 in a width of 30 bring the scale to 0.75, so they take 15 each and the
    // middle column, now without width, is skipped. An axis without borders is left out, which
    // also avoids dividing by zero.
    for (const int axis : {0, 1}) {
        if (borders[axis] > 0)
            borderScale = std::min(borderScale, rect.Size()[axis] / borders[axis]);
    }

    const Cuts x = Cut(rect.min.x, rect.max.x, sprite.Size().x, border.left, border.right, borderScale);
    const Cuts y = Cut(rect.min.y, rect.max.y, sprite.Size().y, border.bottom, border.top, borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice{{x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]}};
            if (!slice.IsEmpty())
                AddRect(slice, color, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
        }
    }
}

Bounds Mesh::LocalBounds() const {
    if (vertices.empty())
        return {};
    // Starts at a vertex, so that the origin is not included by mistake.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices)
        bounds.Include(vertex.position);
    return bounds;
}

} // namespace pindra::engine
