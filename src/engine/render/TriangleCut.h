#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <cmath>

namespace pindra::engine {

// Cuts triangles of a draw list to areas of the screen, so that what lies in many areas can be drawn in one call,
// where a scissor for each area would cost the driver far more than the triangles.
//
// A cut triangle looks as the whole one does within the area: its new corners lie on its plane, with what they carry
// interpolated as the driver would between its corners. Where two triangles share an edge, the corners cut on it are
// the same, bit for bit, so that nothing between them is drawn twice or left out.
class TriangleCut {
public:
    enum class Result {
        Outside, // Nothing of it lies in the area.
        Inside,  // All of it does: its own indices are appended.
        Cut,     // Part of it does: that part is appended, as triangles, some of whose corners are new.
        Uncut,   // It cannot be cut so that it looks the same: nothing is appended.
    };

    // An area of a column's pixels, in clip space.
    struct Area {
        Vec2 low; // Its corners, as the driver's coordinates that run from -1 to 1 across the column.
        Vec2 high;
        std::array<Vec4, 4> sides; // Planes, with what lies within on the positive side of each.
    };
    static Area AreaOf(const Rect& pixels, glm::ivec2 columnSize);

    // Begins cutting triangles of those vertices. New corners are numbered after them.
    void Begin(std::span<const DrawVertex> vertices);
    // Finds where those vertices lie, for triangles of theirs to be cut.
    void Project(std::size_t first, std::size_t count, const Mat4& worldToClip);
    // Where a triangle of projected vertices lies, in the same coordinates as an area's corners.
    struct Box {
        Vec2 low;
        Vec2 high;

        // Then it may lie anywhere.
        bool IsBehindTheEye() const { return !std::isfinite(low.x + low.y + high.x + high.y); }
        // Wholly, of that box, and not behind the eye.
        bool IsOutside(Vec2 areaLow, Vec2 areaHigh) const {
            return !IsBehindTheEye() &&
                   (high.x <= areaLow.x || high.y <= areaLow.y || low.x >= areaHigh.x || low.y >= areaHigh.y);
        }
    };
    Box BoxOf(std::span<const std::uint32_t> triangle) const {
        const Vec2 a = _places[triangle[0]], b = _places[triangle[1]], c = _places[triangle[2]];
        return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }

    // Appends to the indices what of the triangle, whose box that is, lies within the area.
    Result Cut(std::span<const std::uint32_t> triangle, const Box& box, const Area& area,
               std::vector<std::uint32_t>& indices) {
        // Most triangles lie wholly outside the area or in it, as their box shows at once.
        if (box.IsBehindTheEye())
            return Result::Uncut;
        if (box.IsOutside(area.low, area.high))
            return Result::Outside;
        if (box.low.x >= area.low.x && box.low.y >= area.low.y && box.high.x <= area.high.x &&
            box.high.y <= area.high.y) {
            indices.insert(indices.end(), triangle.begin(), triangle.end());
            return Result::Inside;
        }
        return CutAcross(triangle, area, indices);
    }
    Result Cut(std::span<const std::uint32_t> triangle, const Area& area, std::vector<std::uint32_t>& indices) {
        return Cut(triangle, BoxOf(triangle), area, indices);
    }

    // Those that cuts made, in the order numbered.
    const std::vector<DrawVertex>& Corners() const { return _corners; }
    // Forgets those made since there were that many.
    void ForgetCorners(std::size_t count) { _corners.resize(count); }

    // Whether the driver gives its corners' attributes where a cut would lie as the cut's corners would carry them:
    // it scales colours by their alpha and makes normals whole at the corners.
    static bool CanCut(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

private:
    // A corner of the triangle's part within the area, as it is being cut: a vertex of the list, or one of `_made`
    // numbered after them.
    struct Point {
        Vec4 clip;
        std::uint32_t vertex;
        unsigned edges; // The triangle's edges it lies on, a bit for each.
    };

    Result CutAcross(std::span<const std::uint32_t> triangle, const Area& area, std::vector<std::uint32_t>& indices);
    // Where the line from one to the other crosses the side, a plane in clip space.
    Point Between(const Point& from, const Point& to, const Vec4& side, std::span<const Point, 3> corners);
    const DrawVertex& VertexOf(const Point& point) const;

    std::span<const DrawVertex> _vertices;
    std::vector<Vec4> _clips;      // Of the vertices projected.
    std::vector<Vec2> _places;     // The same divided by their w, where it is above 0; else infinite.
    std::vector<DrawVertex> _made; // While a triangle is cut.
    std::vector<DrawVertex> _corners;
};

} // namespace pindra::engine
