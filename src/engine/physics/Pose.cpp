/*
 * Flattens a chain of transforms into one planar pose, and takes points through a pose and back.
 */
#include "engine/physics/Pose.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace pindra::engine {
namespace {

Vec2 Turned(Vec2 vector, float radians) {
    if (radians == 0)
        return vector;
    const float sine = std::sin(radians), cosine = std::cos(radians);
    return {cosine * vector.x - sine * vector.y, sine * vector.x + cosine * vector.y};
}

} // namespace

Pose Pose::Of(const SceneObject* object, const SceneObject* ancestor) {
    Pose pose;
    for (; object && object != ancestor; object = object->Parent()) {
        const Quat& rotation = object->LocalRotation();
        // No turn may also be stored with w = -1, which the arctangent would make a full circle.
        const Pose step{object->LocalPosition(), rotation.z == 0 ? 0 : 2 * std::atan2(rotation.z, rotation.w),
                        object->LocalScale().x};
        // A child at x = 1 under a parent at 5 with scale 2 lands at 7.
        pose = {step.Apply(pose.position), pose.radians + step.radians, pose.scale * step.scale};
    }
    return pose;
}

Vec2 Pose::Apply(Vec2 local) const {
    return position + Turned(local * scale, radians);
}

Vec2 Pose::Unapply(Vec2 point) const {
    // A zero scale has no inverse.
    return scale == 0 ? Vec2(0) : Turned(point - position, -radians) / scale;
}

} // namespace pindra::engine
