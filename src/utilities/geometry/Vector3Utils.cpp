/*
 * Computes points, directions and distances in space. The random points build on one another: one
 * in a ball is one on a sphere at a random depth, and that is one on a level circle at a random
 * height. The flat range check zeroes both heights and leaves the rest to the squared one.
 */
#include "utilities/geometry/Vector3Utils.h"

#include "engine/core/Direction.h"
#include "engine/core/Random.h"
#include "utilities/geometry/Vector2Extensions.h"

#include <stdexcept>

namespace pindra::utilities::Utils {

Vec3 Vector3Utils::GetVectorFromAngle(int angle) {
    // With 360 steps to the circle, the index of a step is the angle in degrees.
    return {Vector2Utils::GetPointOnCircle(angle, 360, 1), 0};
}

Vec3 Vector3Utils::GetDirectionFromAngleInDegrees(float angleDegree, Vec3 forward, Vec3 rotationPlaneAxis) {
    const float radians = glm::radians(angleDegree);
    // The turn is true to the angle only if both vectors have the same length and are at right
    // angles. Zero comes out where the two terms cancel.
    return NormalizedOrZero(forward * std::cos(radians) + rotationPlaneAxis * std::sin(radians));
}

Vec3 Vector3Utils::GetIntersectPoint(Vec3 targetPosition, Vec3 originPosition, Vec3 originForward) {
    const float squaredLength = glm::dot(originForward, originForward);
    // Without a direction the line is a single point, and the division below would be by zero.
    if (squaredLength == 0)
        return originPosition;
    // Dividing by the squared length lets `originForward` have any other length: an offset of (3,
    // 4, 0) along (2, 0, 0) gives 6 / 4 = 1.5 times that, so (3, 0, 0).
    return originPosition + originForward * glm::dot(targetPosition - originPosition, originForward) / squaredLength;
}

std::vector<Vec3> Vector3Utils::GeneratePointsOnCircleEdge(Vec3 center, float radius, int numSides) {
    if (numSides < 0)
        throw std::invalid_argument("a circle cannot have a negative number of sides");
    std::vector<Vec3> points;
    for (int i = 0; i < numSides; ++i) {
        const Vec2 offset = Vector2Utils::GetPointOnCircle(i, numSides, radius);
        // The swap of x and y makes the circle start on the z axis.
        points.push_back(center + Vec3(offset.y, 0, offset.x));
    }
    return points;
}

bool Vector3Utils::IsInRangeSqrDistance(Vec3 target, Vec3 origin, float distance) {
    return glm::dot(target - origin, target - origin) < distance * distance;
}

Vec3 Vector3Utils::GetRandom(float minOffset, float maxOffset) {
    const auto draw = [&] { return Random::Range(minOffset, maxOffset); };
    return {draw(), draw(), draw()};
}

Vec3 Vector3Utils::GetRandomInSphere(float radius) {
    // Volume grows with the cube of the radius. A draw of 0.125 gives half the radius, within
    // which an eighth of the ball lies.
    return GetRandomOnSphere(radius * std::cbrt(Random::Value()));
}

// Slices of equal height have equal shares of a sphere's surface.
Vec3 Vector3Utils::GetRandomOnSphere(float radius) {
    const float height = Random::Range(-1.0f, 1.0f);
    // On the unit sphere a height of 0.6 leaves a circle of radius 0.8, as 0.36 + 0.64 = 1.
    return GetPointOnCircleAroundObject(Vec3(0), std::sqrt(1 - height * height), height) * radius;
}

Vec3 Vector3Utils::GetPointOnCircleAroundObject(Vec3 center, float radius, float height) {
    const float radians = glm::radians(Random::Range(0.0f, 360.0f));
    return center + Vec3(std::cos(radians) * radius, height, std::sin(radians) * radius);
}

bool MathUtils::IsPlaneDistCloser(Vec3 a, Vec3 b, float distance) {
    return Vector3Utils::IsInRangeSqrDistance({a.x, 0, a.z}, {b.x, 0, b.z}, distance);
}

} // namespace pindra::utilities::Utils
