/*
 * Splits transform matrices into position, rotation and scale and composes them again, so that
 * `LocalReflect` can mirror an object by way of its local matrix.
 */
#include "utilities/geometry/Matrix4X4Extensions.h"

#include "engine/core/Direction.h"

#include <glm/gtc/matrix_transform.hpp>

namespace pindra::utilities::Matrix4X4Extensions {

Vec3 ExtractPosition(const Mat4& m) {
    return m[3];
}

Quat ExtractRotation(const Mat4& m) {
    // Columns 2 and 1 are the turned z and y axes. The x column is not read, so a flip in it does
    // not show here.
    return LookRotation(m[2], m[1]);
}

Vec3 ExtractScale(const Mat4& m) {
    return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

Mat4 ExtractLocalTRS(const SceneObject& object) {
    return glm::scale(glm::translate(Mat4(1), object.LocalPosition()) * glm::mat4_cast(object.LocalRotation()),
                      object.LocalScale());
}

void ApplyLocalTRS(SceneObject& object, const Mat4& m) {
    object.SetLocalPosition(ExtractPosition(m));
    object.SetLocalRotation(ExtractRotation(m));
    object.SetLocalScale(ExtractScale(m));
}

Mat4 HouseholderReflection(const Mat4& m, Vec3 planeNormal) {
    const Vec4 normal(NormalizedOrZero(planeNormal), 0);
    // The normal (1, 0, 0) negates only x, so a position (3, 1, 0) moves to (-3, 1, 0). A zero
    // normal leaves `m` as it is.
    return (Mat4(1) - MultiplyVectorsTransposed(normal, normal) * 2.0f) * m;
}

void LocalReflect(SceneObject& object, Vec3 planeNormal) {
    ApplyLocalTRS(object, HouseholderReflection(ExtractLocalTRS(object), planeNormal));
}

} // namespace pindra::utilities::Matrix4X4Extensions
