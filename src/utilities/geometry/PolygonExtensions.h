#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Math.h"

#include <span>

// Geometry on the ground: only the x and z of a point count.
namespace pindra::utilities::PolygonExtensions {

// Seen from above.
enum class Turn { Collinear = 0, Clockwise = 1, Anticlockwise = 2 };

Turn Orientation(Vec3 p, Vec3 q, Vec3 r);

// For collinear points: whether `q` lies between the other two.
bool OnSegment(Vec3 p, Vec3 q, Vec3 r);

// The segments from each p to its q. Touching counts.
bool DoIntersect(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2);

// The outline counts as inside. The first form takes only the first `vertices` points, and throws
// `std::out_of_range` when there are not that many.
bool IsInsidePolygon(std::span<const Vec3> polygon, int vertices, Vec3 position);
bool IsInsidePolygon(Vec3 position, std::span<const Vec3> polygon);

} // namespace pindra::utilities::PolygonExtensions
