#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Math.h"

#include <vector>

// A curve runs from `p0` at the time 0 to `p3` at 1.
namespace pindra::utilities::Utils::CubicBezierCurvesUtils {

Vec3 CalculateCubeBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
Vec3 CalculatePosition(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 CalculateDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

// A smooth wobble in x and y for something in flight, which fades out towards both ends of `time`.
Vec3 GenerateNoise(Vec3 startPosition, float noiseAmplitude, float noiseFreq, float time, float elapsedTime);

// Rounds the middle leg of a path through four points. It gives fewer than `iterations` points, `minDistance` or more
// apart, and not `point1` itself. A larger `factor` makes the curve tighter.
std::vector<Vec3> GetCurveImproved(int iterations, Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3, float factor,
                                   float minDistance);

// Carries a pose on to the curve's point at `time` with as little roll as can be, by double reflection. Throws
// `std::domain_error` where that has no answer, as for a pose that is at that point already.
Quat GenerateRotationMinimizingFrame(Vec3 position, Quat rotation, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float time);

} // namespace pindra::utilities::Utils::CubicBezierCurvesUtils
