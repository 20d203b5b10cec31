#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Math.h"

#include <vector>

namespace pindra::utilities::Utils {

namespace Vector3Utils {

// Of length 1, from x towards y.
Vec3 GetVectorFromAngle(int angle);

// Of length 1 or 0: `forward` turned towards `rotationPlaneAxis`.
Vec3 GetDirectionFromAngleInDegrees(float angleDegree, Vec3 forward, Vec3 rotationPlaneAxis);

// The point nearest the target on the line through the origin.
Vec3 GetIntersectPoint(Vec3 targetPosition, Vec3 originPosition, Vec3 originForward);

// A level circle, from z towards x. Throws `std::invalid_argument` for a negative number of sides.
std::vector<Vec3> GeneratePointsOnCircleEdge(Vec3 center, float radius, int numSides);

// Strictly nearer than `distance`.
bool IsInRangeSqrDistance(Vec3 target, Vec3 origin, float distance);

// These are evenly spread: in a cube, in a ball, on its surface and on a level circle.
Vec3 GetRandom(float minOffset, float maxOffset);
Vec3 GetRandomInSphere(float radius);
Vec3 GetRandomOnSphere(float radius);
Vec3 GetPointOnCircleAroundObject(Vec3 center, float radius, float height);

} // namespace Vector3Utils

namespace MathUtils {

// Seen from above: heights do not count.
bool IsPlaneDistCloser(Vec3 a, Vec3 b, float distance);

} // namespace MathUtils
} // namespace pindra::utilities::Utils
