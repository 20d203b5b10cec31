/*
 * Supplies the random scale and tilt of a flying piece and works out where it and its body are
 * during a flight.
 */
#include "meta/fly/FlyArc.h"

#include "engine/core/Random.h"

namespace pindra::meta {

float FlyArc::PickScale() const {
    return Random::Range(sclMin, sclMax);
}

Quat FlyArc::PickRotation() const {
    return RotationZ(Random::Range(rotMin, rotMax));
}

Vec3 FlyArc::PositionAt(Vec3 start, Vec3 target, float time) const {
    // The clamp keeps a speed curve that overshoots from carrying the piece past its target.
    return Lerp(start, target, Clamp01(curvSpeed.Evaluate(time)));
}

float FlyArc::Progress(Vec3 start, Vec3 target, Vec3 position) {
    // Runs from the full distance down to 0: with 4 of 10 left, the progress is 0.6.
    return InverseLerp(glm::distance(start, target), 0, glm::distance(position, target));
}

void FlyArc::PoseBody(SceneObject& body, float progress, float amplitude, float scale) const {
    body.SetLocalPosition({0, curvParabola.Evaluate(progress) * amplitude, 0});
    body.SetLocalScale(curvScale.Evaluate(progress) * scale);
}

} // namespace pindra::meta
