#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::meta {

// The look of a flight. A flying piece moves in a straight line, while its body, the visible child, swings out along
// the piece's up axis and back. The curves run from 0 at the start to 1 at the target.
struct FlyArc {
    float PickScale() const;
    Quat PickRotation() const;

    // Where the piece is when the share `time` of its flight has passed.
    Vec3 PositionAt(Vec3 start, Vec3 target, float time) const;

    // How much of the way lies behind a piece at `position`.
    static float Progress(Vec3 start, Vec3 target, Vec3 position);

    void PoseBody(SceneObject& body, float progress, float amplitude, float scale) const;

    float amplitudeMin = 0;
    float amplitudeMax = 0;
    float sclMin = 1;
    float sclMax = 1;
    float rotMin = 0; // Degrees.
    float rotMax = 0;
    Curve curvParabola{{0, 0}, {0.5f, 1}, {1, 0}};
    Curve curvScale = Curve::Constant(1);
    Curve curvSpeed = Curve::Linear(0, 1);
};

} // namespace pindra::meta
