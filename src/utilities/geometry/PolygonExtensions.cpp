/*
 * Tests on the ground plane whether segments meet and whether a polygon holds a point, based on
 * the sign of a cross product. `Touches` combines the turn test with the between test and settles
 * the edge cases for the larger queries. `OnSegment` logs each hit, so those queries can write to
 * the log too.
 */
#include "utilities/geometry/PolygonExtensions.h"

#include "engine/core/Polygon.h"
#include "framework/logging/VosselLog.h"
#include "utilities/geometry/Vector3Extensions.h"

#include <stdexcept>
#include <vector>

namespace pindra::utilities::PolygonExtensions {
namespace {

using Vector3Extensions::GetXZ;

bool Touches(Vec3 point, Vec3 from, Vec3 to) {
    return Orientation(from, to, point) == Turn::Collinear && OnSegment(from, point, to);
}

} // namespace

Turn Orientation(Vec3 p, Vec3 q, Vec3 r) {
    // From (0, 0) to x 0, z 1 and on to x 1, z 1 gives 1, which is clockwise. Zero is compared
    // exactly, without a tolerance.
    const float turn = (q.z - p.z) * (r.x - q.x) - (q.x - p.x) * (r.z - q.z);
    return turn == 0 ? Turn::Collinear : turn > 0 ? Turn::Clockwise : Turn::Anticlockwise;
}

bool OnSegment(Vec3 p, Vec3 q, Vec3 r) {
    // Clamping into the box spanned by `p` and `r` leaves `q` unchanged only if it was inside
    // already.
    const bool isBetween = GetXZ(glm::clamp(q, glm::min(p, r), glm::max(p, r))) == GetXZ(q);
    if (isBetween)
        VosselLog::Log("Is On Segment");
    return isBetween;
}

bool DoIntersect(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    if (Orientation(p1, q1, p2) != Orientation(p1, q1, q2) && Orientation(p2, q2, p1) != Orientation(p2, q2, q1))
        return true;
    // Segments on one line have four equal turns, so an overlap is found only here.
    return Touches(p2, p1, q1) || Touches(q2, p1, q1) || Touches(p1, p2, q2) || Touches(q1, p2, q2);
}

bool IsInsidePolygon(std::span<const Vec3> polygon, int vertices, Vec3 position) {
    if (vertices < 3)
        return false;
    if (vertices > std::ssize(polygon))
        throw std::out_of_range("the polygon has fewer vertices than that");

    std::vector<Vec2> outline;
    for (int i = 0; i < vertices; ++i) {
        // The remainder closes the outline: with 4 vertices, the last edge runs from 3 back to 0.
        if (Touches(position, polygon[i], polygon[(i + 1) % vertices]))
            return true;
        outline.push_back(GetXZ(polygon[i]));
    }
    return Polygon::Contains(outline, GetXZ(position));
}

bool IsInsidePolygon(Vec3 position, std::span<const Vec3> polygon) {
    return IsInsidePolygon(polygon, static_cast<int>(polygon.size()), position);
}

} // namespace pindra::utilities::PolygonExtensions
