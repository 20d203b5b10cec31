#include "engine/render/TriangleCut.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace pindra::tests {
namespace {

using Result = TriangleCut::Result;

// A column of 100 by 100 pixels, one to a world unit, and an area of it from 20 to 60 each way.
constexpr glm::ivec2 Column{100, 100};
const Rect Area{{20, 20}, {60, 60}};

DrawVertex At(Vec2 position, Color color = Color::White()) {
    // The texture's coordinates follow the place, so that where a cut puts a corner shows whether it carries them.
    return {.position = {position, 0}, .normal = {0, 0, -1}, .uv = position / 100.0f, .color = color};
}

struct Cut {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    TriangleCut cut;

    explicit Cut(std::vector<DrawVertex> triangleVertices,
                 const Mat4& worldToClip = glm::ortho(0.0f, 100.0f, 0.0f, 100.0f))
        : vertices(std::move(triangleVertices)) {
        cut.Begin(vertices);
        cut.Project(0, vertices.size(), worldToClip);
    }

    Result Of(std::vector<std::uint32_t> triangle) {
        return cut.Cut(triangle, TriangleCut::AreaOf(Area, Column), indices);
    }

    const DrawVertex& Vertex(std::uint32_t index) const {
        return index < vertices.size() ? vertices[index] : cut.Corners()[index - vertices.size()];
    }

    // Of what was appended, in square pixels.
    float Covered() const {
        float area = 0;
        for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
            const Vec2 a = Vertex(indices[corner]).position, b = Vertex(indices[corner + 1]).position,
                       c = Vertex(indices[corner + 2]).position;
            area += (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        }
        return area / 2;
    }
};

TEST(TriangleCutTest, WhatIsLeftOfATriangleIsWhatLiesInTheAreaAndLooksTheSameThere) {
    struct Case {
        const char* what;
        std::array<Vec2, 3> corners;
        Result result;
        float covered;
    };
    const Case cases[] = {
        {"inside", {{{25, 25}, {50, 25}, {25, 50}}}, Result::Inside, 312.5f},
        {"outside", {{{70, 70}, {90, 70}, {70, 90}}}, Result::Outside, 0},
        {"outside, though its box is not", {{{0, 0}, {30, 0}, {0, 30}}}, Result::Outside, 0},
        {"across a side", {{{10, 30}, {40, 30}, {10, 50}}}, Result::Cut, 300 * (2 / 3.0f) * (2 / 3.0f)},
        {"across a corner", {{{10, 10}, {40, 10}, {10, 40}}}, Result::Cut, 50},
        {"over all of it", {{{0, 0}, {200, 0}, {0, 200}}}, Result::Cut, 1600},
        {"over all of it, turned the other way", {{{0, 0}, {0, 200}, {200, 0}}}, Result::Cut, -1600},
    };
    for (const Case& each : cases) {
        Cut cut({At(each.corners[0]), At(each.corners[1]), At(each.corners[2])});
        EXPECT_EQ(cut.Of({0, 1, 2}), each.result) << each.what;
        EXPECT_NEAR(cut.Covered(), each.covered, 0.01f) << each.what;
        for (const std::uint32_t index : cut.indices) {
            const DrawVertex& corner = cut.Vertex(index);
            EXPECT_GE(corner.position.x, Area.min.x - 1e-4f) << each.what;
            EXPECT_LE(corner.position.y, Area.max.y + 1e-4f) << each.what;
            EXPECT_NEAR(corner.uv.x, corner.position.x / 100, 1e-6f) << each.what;
            EXPECT_NEAR(corner.uv.y, corner.position.y / 100, 1e-6f) << each.what;
        }
    }
}

TEST(TriangleCutTest, ATriangleThatWouldLookOtherwiseCutIsLeftWhole) {
    // The driver scales a corner's colour by its alpha: where both change across a triangle, a cut corner would not
    // look as the triangle does there. Nor would one that the driver finds behind the eye.
    const Color clear = Color::Hex(0xff0000, 0.2f);
    Cut colours({At({10, 30}, clear), At({40, 30}), At({10, 50})});
    EXPECT_EQ(colours.Of({0, 1, 2}), Result::Uncut);
    EXPECT_TRUE(colours.indices.empty());
    EXPECT_EQ(colours.Of({0, 1, 2}), Result::Uncut) << "the same";

    Cut inside({At({25, 25}, clear), At({50, 25}), At({25, 50})});
    EXPECT_EQ(inside.Of({0, 1, 2}), Result::Inside) << "needs no cut";

    Cut alpha({At({10, 30}, Color::White()), At({40, 30}, Color::Hex(0xffffff, 0.5f)), At({10, 50})});
    EXPECT_EQ(alpha.Of({0, 1, 2}), Result::Cut) << "only its alpha changes";

    Mat4 perspective = glm::ortho(0.0f, 100.0f, 0.0f, 100.0f);
    perspective[2].w = 1; // w is z + 1.
    std::vector<DrawVertex> behind{At({10, 30}), At({40, 30}), At({10, 50})};
    behind[1].position.z = -2;
    EXPECT_EQ(Cut(behind, perspective).Of({0, 1, 2}), Result::Uncut);

    // Its other corners far from the area, it may still lie over it: it is never found outside.
    behind = {At({80, 80}), At({90, 80}), At({80, 90})};
    behind[1].position.z = -2;
    Cut far(behind, perspective);
    const TriangleCut::Area area = TriangleCut::AreaOf(Area, Column);
    EXPECT_FALSE(far.cut.BoxOf(std::vector<std::uint32_t>{0, 1, 2}).IsOutside(area.low, area.high));
    EXPECT_EQ(far.Of({0, 1, 2}), Result::Uncut);
}

TEST(TriangleCutTest, TwoTrianglesCutTheEdgeTheyShareAtTheSamePoints) {
    // Squares of two triangles whose shared edge runs from near (50, 10) to near (10, 50), through the area's sides:
    // cut from either end, some of them would have the edge cut at points a rounding apart.
    for (int square = 0; square < 20; ++square) {
        const float shift = 0.37f * static_cast<float>(square);
        const Vec2 from{50.3f + std::fmod(shift, 3.1f), 9.7f + std::fmod(1.9f * shift, 2.3f)};
        const Vec2 to{9.1f + std::fmod(2.3f * shift, 3.7f), 50.9f + std::fmod(0.7f * shift, 2.9f)};
        Cut cut({At({10, 10}), At(from), At(to), At({50, 50})});
        EXPECT_EQ(cut.Of({0, 1, 2}), Result::Cut);
        const std::size_t firstCorners = cut.cut.Corners().size();
        EXPECT_EQ(cut.Of({1, 3, 2}), Result::Cut);

        const auto onEdge = [&](std::size_t begin, std::size_t end) {
            std::vector<std::pair<float, float>> points;
            const Vec2 along = glm::normalize(to - from);
            for (std::size_t index = begin; index < end; ++index) {
                const Vec2 point = cut.cut.Corners()[index].position;
                const Vec2 off = point - from;
                if (std::abs(off.x * along.y - off.y * along.x) < 1e-3f)
                    points.emplace_back(point.x, point.y);
            }
            std::ranges::sort(points);
            return points;
        };
        const auto first = onEdge(0, firstCorners);
        EXPECT_EQ(first.size(), 2) << square;
        EXPECT_EQ(first, onEdge(firstCorners, cut.cut.Corners().size())) << "bit for bit, square " << square;
    }
}

} // namespace
} // namespace pindra::tests
