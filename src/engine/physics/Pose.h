#pragma once

#include "engine/core/Math.h"

namespace pindra::engine {

class SceneObject;

// A placement in the plane with a uniform scale.
struct Pose {
    Vec2 position{0};
    float radians = 0;
    float scale = 1;

    // Of `object` in the coordinates of `ancestor`, or of the world when that is null. Only the transforms between
    // the two are read.
    static Pose Of(const SceneObject* object, const SceneObject* ancestor);

    Vec2 Apply(Vec2 local) const;
    Vec2 Unapply(Vec2 point) const;
};

} // namespace pindra::engine
