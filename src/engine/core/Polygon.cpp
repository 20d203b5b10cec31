/*
 * Measures, tests and cuts up outlines, mostly by the sign and size of one cross product, `Turn`.
 * `Tidied` gives the clean anticlockwise form that `IsSimple` and `ConvexPieces` start from.
 * `ConvexPieces` triangulates that form, then lets each triangle absorb earlier pieces through
 * `Join` while the result stays convex and small enough. `Join` compares corners exactly, which
 * works because all pieces copy their coordinates from the same list.
 */
#include "engine/core/Polygon.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace pindra::engine::Polygon {
namespace {

using Precise = glm::dvec2;

// Positive when a, b, c turn left. In doubles, so that nearly straight corners get the right sign.
double Turn(Precise a, Precise b, Precise c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 edge = b - a;
    const float squaredLength = glm::dot(edge, edge);
    // An edge of no length is treated as the point `a`, which avoids a division by zero.
    const float along = squaredLength > 0 ? Clamp01(glm::dot(point - a, edge) / squaredLength) : 0;
    return glm::distance(point, a + edge * along);
}

// Features closer than this count as touching.
constexpr float Tolerance = 1e-5f;

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // In a true crossing each segment has its ends on opposite sides of the other. Segments that
    // only touch, or overlap on one line, give a product of zero, so the distances from the four
    // ends have to catch them.
    if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0)
        return true;
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d), DistanceToSegment(c, a, b),
                     DistanceToSegment(d, a, b)}) < Tolerance;
}

bool IsEar(Outline outline, const std::vector<int>& ring, const std::array<int, 3>& triangle) {
    const Vec2 a = outline[triangle[0]], b = outline[triangle[1]], c = outline[triangle[2]];
    // Expects an anticlockwise ring. Corners are skipped by position, not index, so a second
    // corner at the same place as one of the triangle's does not block the ear. Any other corner
    // inside the triangle or on its border does.
    return Turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](int index) {
               const Vec2 p = outline[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
           });
}

// The two pieces as one, if they share an edge and the result is convex.
std::optional<std::vector<Vec2>> Join(const std::vector<Vec2>& first, const std::vector<Vec2>& second) {
    const std::size_t m = first.size(), n = second.size();
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            // Both pieces run anticlockwise, so they pass along a shared edge in opposite
            // directions: i to i + 1 in one is j + 1 to j in the other.
            if (first[i] != second[(j + 1) % n] || first[(i + 1) % m] != second[j])
                continue;
            // Only the two ends of the shared edge get a new angle, so no other corner needs a
            // check. A straight corner passes here; `ConvexPieces` tidies it away at the end.
            if (Turn(first[(i + m - 1) % m], first[i], second[(j + 2) % n]) < 0 ||
                Turn(second[(j + n - 1) % n], second[j], first[(i + 2) % m]) < 0)
                return std::nullopt;

            std::vector<Vec2> joined;
            // Each loop leaves out its own starting corner, which the other piece supplies. Two
            // triangles give 2 + 2 = 4 corners.
            for (std::size_t k = 1; k < m; ++k)
                joined.push_back(first[(i + k) % m]);
            for (std::size_t k = 1; k < n; ++k)
                joined.push_back(second[(j + k) % n]);
            return joined;
        }
    }
    return std::nullopt;
}

} // namespace

// Sums a fan of triangles from the first corner. Where the outline is concave, some of them turn
// the other way and subtract what lies outside. Fewer than three corners give 0.
float SignedArea(Outline outline) {
    double doubled = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        doubled += Turn(outline[0], outline[i - 1], outline[i]);
    return static_cast<float>(doubled / 2);
}

Vec2 Centroid(Outline outline) {
    Precise sum(0);
    double weights = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        const double weight = Turn(outline[0], outline[i - 1], outline[i]);
        sum += (Precise(outline[0]) + Precise(outline[i - 1]) + Precise(outline[i])) * weight;
        weights += weight;
    }
    // Each weight is twice a triangle's area and each sum of corners is three times its centroid,
    // so only the 3 is left to divide out. The sign of the winding cancels too. Without area, the
    // middle of the bounds stands in.
    return weights == 0 ? Bounds(outline).Centre() : Vec2(sum / (3 * weights));
}

float SquaredGyrationRadius(Outline outline) {
    const Precise centre = Centroid(outline);
    double sum = 0, weights = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Precise a = Precise(outline[i]) - centre, b = Precise(outline[(i + 1) % outline.size()]) - centre;
        const double weight = Turn(Precise(0), a, b);
        // Takes the triangle between the centroid and one edge. For a unit square, each of the
        // four has weight 0.5 and a bracket of 0.5 + 0 + 0.5, so the result is 2 / (6 * 2) = 1/6.
        sum += weight * (glm::dot(a, a) + glm::dot(a, b) + glm::dot(b, b));
        weights += weight;
    }
    return weights == 0 ? 0 : static_cast<float>(sum / (6 * weights));
}

Rect Bounds(Outline outline) {
    // Starts from the first corner, since starting from an empty rectangle would always include
    // the origin.
    Rect bounds = outline.empty() ? Rect{} : Rect{outline[0], outline[0]};
    for (const Vec2& corner : outline)
        bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

std::vector<Vec2> Tidied(Outline outline) {
    std::vector<Vec2> corners(outline.begin(), outline.end());
    if (SignedArea(outline) < 0)
        std::ranges::reverse(corners);

    for (std::size_t i = 0; i < corners.size() && corners.size() >= 3;) {
        const std::size_t count = corners.size();
        // Measures to the segment, not to the endless line: between (0, 0) and (2, 0) a corner at
        // (1, 0) goes, but one at (3, 0), the tip of a spike, stays. After an erase `i` stands
        // still, because the next corner has moved into its place.
        if (DistanceToSegment(corners[i], corners[(i + count - 1) % count], corners[(i + 1) % count]) < Tolerance)
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return corners;
}

bool IsSimple(Outline outline) {
    const std::vector<Vec2> corners = Tidied(outline);
    const std::size_t count = corners.size();
    if (count < 3 || !(SignedArea(corners) > 0))
        return false;

    for (std::size_t i = 0; i < count; ++i) {
        // Neighbouring edges share a corner and would always meet, so they are left out, the first
        // and last edge included. With four corners only the pairs 0 and 2, and 1 and 3 are
        // tested.
        for (std::size_t j = i + 2; j < (i == 0 ? count - 1 : count); ++j) {
            if (SegmentsMeet(corners[i], corners[i + 1], corners[j], corners[(j + 1) % count]))
                return false;
        }
    }
    return true;
}

bool Contains(Outline outline, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
        const Vec2 a = outline[previous], b = outline[i];
        // Counts the edges that a ray to the right of the point crosses; an odd count means
        // inside. With > on both ends, a corner at exactly the ray's height belongs to one side
        // only and is not counted twice.
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0) == (b.y > a.y))
            isInside = !isInside;
    }
    return isInside;
}

float SignedDistance(Outline outline, Vec2 point) {
    // Stays infinite for an empty outline.
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++)
        nearest = std::min(nearest, DistanceToSegment(point, outline[previous], outline[i]));
    return Contains(outline, point) ? -nearest : nearest;
}

// Clips the ear with the shortest base first, which avoids the slivers of a fan.
std::vector<std::array<int, 3>> Triangulate(Outline outline) {
    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    // Ears are recognised by a left turn, so the ring must run anticlockwise. Only the ring is
    // reversed; its indexes still refer to the caller's outline.
    if (SignedArea(outline) < 0)
        std::ranges::reverse(ring);

    const auto triangleAt = [&](std::size_t i) {
        return std::array{ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
    };

    std::vector<std::array<int, 3>> triangles;
    while (ring.size() >= 3) {
        std::optional<std::size_t> ear;
        std::size_t flattest = 0;
        float shortestBase = std::numeric_limits<float>::infinity();
        double leastTurn = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const auto [a, b, c] = triangleAt(i);
            if (const Vec2 base = outline[c] - outline[a];
                glm::dot(base, base) < shortestBase && IsEar(outline, ring, {a, b, c})) {
                ear = i;
                shortestBase = glm::dot(base, base);
            }
            // Remembers the straightest corner in case no ear turns up.
            if (const double turn = std::abs(Turn(outline[a], outline[b], outline[c])); turn < leastTurn) {
                flattest = i;
                leastTurn = turn;
            }
        }
        if (ear)
            triangles.push_back(triangleAt(*ear));
        // Every pass removes one corner, with or without a triangle, so the loop ends for any
        // outline.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear.value_or(flattest)));
    }
    return triangles;
}

std::vector<std::vector<Vec2>> ConvexPieces(Outline outline, int maxCorners) {
    const std::vector<Vec2> corners = Tidied(outline);
    std::vector<std::vector<Vec2>> pieces;
    for (const auto [a, b, c] : Triangulate(corners)) {
        std::vector<Vec2> piece{corners[a], corners[b], corners[c]};
        std::erase_if(pieces, [&](const std::vector<Vec2>& neighbour) {
            // A join loses two corners: a triangle and a quadrilateral make 3 + 4 - 2 = 5.
            if (std::ssize(piece) + std::ssize(neighbour) - 2 > maxCorners)
                return false;
            const auto joined = Join(piece, neighbour);
            // The grown piece is what the remaining neighbours are compared with, and the absorbed
            // one leaves the list.
            if (joined)
                piece = *joined;
            return joined.has_value();
        });
        pieces.push_back(std::move(piece));
    }

    for (auto& piece : pieces)
        piece = Tidied(piece);
    std::erase_if(pieces, [](const std::vector<Vec2>& piece) { return piece.size() < 3; });
    return pieces;
}

} // namespace pindra::engine::Polygon
