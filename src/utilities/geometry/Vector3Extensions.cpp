/*
 * Compares, clamps, turns and remaps 3D vectors, and measures groups of scene objects. The angle
 * functions all rest on `SignedAngle`, and `RotateY` turns a vector by the heading that
 * `GetAngleFromVectorXZ` finds.
 */
#include "utilities/geometry/Vector3Extensions.h"

#include "engine/core/Direction.h"

#include <stdexcept>

namespace pindra::utilities::Vector3Extensions {
namespace {

// In degrees from -180 to 180, from the x axis towards y. A zero vector gives 0.
float SignedAngle(Vec3 direction) {
    const Vec3 unit = NormalizedOrZero(direction);
    return glm::degrees(std::atan2(unit.y, unit.x));
}

} // namespace

bool IsApproximate(Vec3 a, Vec3 b, float sigma) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(sigma)));
}

Vec3 Clamp(Vec3 v, Vec3 extends) {
    // No component of `extends` may be negative, or the lower bound would lie above the upper.
    return glm::clamp(v, -extends, extends);
}

int GetAngleFromVector180(Vec3 direction) {
    return static_cast<int>(std::lrint(SignedAngle(direction)));
}

float GetAngleFromVectorXY(Vec3 direction) {
    const float angle = SignedAngle(direction);
    return angle < 0 ? angle + 360 : angle;
}

float GetAngleFromVectorXZ(Vec3 direction) {
    // With the axes reordered, z plays the part of x and x that of y: (0, 0, 1) gives 0 and (1, 0,
    // 0) gives 90.
    return GetAngleFromVectorXY({direction.z, direction.x, direction.y});
}

Vec3 Rotate(Vec3 v, Vec3 eulerVector) {
    return EulerRotation(eulerVector) * v;
}

Vec3 RotateY(Vec3 v, Vec3 direction) {
    return Rotate(v, {0, GetAngleFromVectorXZ(direction), 0});
}

Vec3 RotateXZ(Vec3 v, float angle) {
    // The sign makes a positive angle turn the opposite way to one in `RotateY`.
    return Rotate(v, {0, -angle, 0});
}

Vec3 GetCentralPosition(std::span<const Ref<SceneObject>> objects) {
    if (objects.empty())
        throw std::logic_error("no objects have no centre");
    Vec3 sum(0);
    for (const Ref<SceneObject>& object : objects)
        sum += object->Position();
    return sum / static_cast<float>(objects.size());
}

float FindMaxDistance(std::span<const Ref<SceneObject>> objects) {
    float largest = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Looking only at earlier objects measures each pair once. Fewer than two objects give 0.
        for (const Ref<SceneObject>& earlier : objects.first(i))
            largest = std::max(largest, glm::distance(objects[i]->Position(), earlier->Position()));
    }
    return largest;
}

float InverseLerp(Vec3 value, Vec3 from, Vec3 to) {
    // Projects onto the line, so an offset to the side does not count: between (0, 0, 0) and (10,
    // 0, 0), the value (5, 3, 0) gives 0.5. It is not clamped, and the two ends must differ.
    return glm::dot(value - from, to - from) / glm::dot(to - from, to - from);
}

Vec3 Remap(Vec3 value, Vec3 inMin, Vec3 inMax, Vec3 outMin, Vec3 outMax) {
    return Lerp(outMin, outMax, Clamp01(InverseLerp(value, inMin, inMax)));
}

Quat Remap(float value, float inMin, float inMax, Quat outMin, Quat outMax) {
    // A quaternion and its negative are the same rotation, but blending towards the one with a
    // negative dot product would take the long way round.
    const Quat theShorterWay = glm::dot(outMin, outMax) < 0 ? -outMax : outMax;
    return glm::normalize(glm::lerp(outMin, theShorterWay, engine::InverseLerp(inMin, inMax, value)));
}

} // namespace pindra::utilities::Vector3Extensions
