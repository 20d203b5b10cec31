#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace pindra::utilities::Vector3Extensions {

inline Vec2 GetXZ(Vec3 v) {
    return {v.x, v.z};
}

inline Vec3 Get0YZ(Vec3 v) {
    return {0, v.y, v.z};
}

inline Vec3 GetX0Z(Vec3 v) {
    return {v.x, 0, v.z};
}

inline Vec3 GetXY0(Vec3 v) {
    return {v.x, v.y, 0};
}

inline Vec3 SetX(Vec3 v, float value) {
    return {value, v.y, v.z};
}

inline Vec3 SetY(Vec3 v, float value) {
    return {v.x, value, v.z};
}

inline Vec3 SetZ(Vec3 v, float value) {
    return {v.x, v.y, value};
}

inline Vec3 AddX(Vec3 v, float add) {
    return SetX(v, v.x + add);
}

inline Vec3 AddY(Vec3 v, float add) {
    return SetY(v, v.y + add);
}

inline Vec3 AddZ(Vec3 v, float add) {
    return SetZ(v, v.z + add);
}

// Both go axis by axis.
bool IsApproximate(Vec3 a, Vec3 b, float sigma);
Vec3 Clamp(Vec3 v, Vec3 extends);

// From x towards y: in whole degrees from -180 to 180, or from 0 to 360.
int GetAngleFromVector180(Vec3 direction);
float GetAngleFromVectorXY(Vec3 direction);

// From z towards x, from 0 to 360.
float GetAngleFromVectorXZ(Vec3 direction);

Vec3 Rotate(Vec3 v, Vec3 eulerVector);

// By the turn about y that takes z to `direction`.
Vec3 RotateY(Vec3 v, Vec3 direction);

// About y, from x towards z.
Vec3 RotateXZ(Vec3 v, float angle);

// The mean of their world positions. Throws `std::logic_error` without any.
Vec3 GetCentralPosition(std::span<const Ref<SceneObject>> objects);
float FindMaxDistance(std::span<const Ref<SceneObject>> objects);

// How far along the line `value` lies, not clamped. Not a number when its two ends are the same.
float InverseLerp(Vec3 value, Vec3 from, Vec3 to);

// Both are clamped.
Vec3 Remap(Vec3 value, Vec3 inMin, Vec3 inMax, Vec3 outMin, Vec3 outMax);
Quat Remap(float value, float inMin, float inMax, Quat outMin, Quat outMax);

} // namespace pindra::utilities::Vector3Extensions
