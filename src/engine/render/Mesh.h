#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace pindra::engine {

struct Vertex {
    Vec3 position;
    Vec2 uv; // (0, 0) to (1, 1) spans the sprite from its bottom left. Without a sprite the shader gets it as it is.
    Color color;
    Vec3 normal{0, 0, -1};
};

// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Centre() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    // The box around this one's transformed corners.
    Bounds Transformed(const Mat4& transform) const;
};

// Triangles, three indices each. It is plain data that is read whenever it is drawn, so it may change every frame.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Keeps the memory.
    void Clear();

    // The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddRect(const Rect& rect, Color color = {}, const Rect& uv = {{0, 0}, {1, 1}});
    void AddGradient(const Rect& rect, Color bottom, Color top);

    // The sprite stretched over `rect`, in nine slices if it has a border. `borderScale` turns the border's canvas
    // units into those of `rect`; a border that does not fit shrinks.
    void AddSlices(Sprite sprite, const Rect& rect, Color color = {}, float borderScale = 1);

    Bounds LocalBounds() const;
};

} // namespace pindra::engine
