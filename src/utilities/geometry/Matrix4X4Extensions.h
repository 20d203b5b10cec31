#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

// A TRS matrix scales, then rotates, then translates.
namespace pindra::utilities::Matrix4X4Extensions {

Vec3 ExtractPosition(const Mat4& m);
Quat ExtractRotation(const Mat4& m);

// Never negative, so a mirroring is lost.
Vec3 ExtractScale(const Mat4& m);

Mat4 ExtractLocalTRS(const SceneObject& object);
void ApplyLocalTRS(SceneObject& object, const Mat4& m);

inline Mat4 MultiplyByNumber(const Mat4& m, float k) {
    return m * k;
}

inline Mat4 DivideByNumber(const Mat4& m, float k) {
    return m / k;
}

inline Mat4 Plus(const Mat4& m, const Mat4& n) {
    return m + n;
}

inline Mat4 Minus(const Mat4& m, const Mat4& n) {
    return m - n;
}

inline Mat4 MultiplyVectorsTransposed(Vec4 a, Vec4 b) {
    return glm::outerProduct(a, b);
}

// `m`, then the mirroring in the plane through the origin.
Mat4 HouseholderReflection(const Mat4& m, Vec3 planeNormal);

// Mirrors the object's pose in a plane through its parent's origin.
void LocalReflect(SceneObject& object, Vec3 planeNormal);

} // namespace pindra::utilities::Matrix4X4Extensions
