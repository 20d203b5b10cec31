/*
 * Evaluates cubic Bezier curves and their derivatives, and uses them to round off paths and to
 * carry a rotation along a curve; a noise offset for moving things stands beside them. Nothing is
 * remembered between calls, so the caller passes in the previous pose or the elapsed time.
 */
#include "utilities/geometry/CubicBezierCurvesUtils.h"

#include "engine/core/Direction.h"

#include <glm/gtc/noise.hpp>

#include <stdexcept>

namespace pindra::utilities::Utils::CubicBezierCurvesUtils {
namespace {

// From 0 to 1.
float PerlinNoise(float x, float y) {
    // Perlin noise lies around 0, roughly from -1 to 1, so 0 becomes 0.5. The clamp catches any
    // slight overshoot.
    return Clamp01((glm::perlin(Vec2(x, y)) + 1) / 2);
}

Vec3 Mirrored(Vec3 vector, Vec3 normal) {
    // A normal without length has no direction, and normalizing it would spread NaN through the
    // rotation.
    if (glm::dot(normal, normal) == 0)
        throw std::domain_error("the frame cannot be carried to this point of the curve");
    return glm::reflect(vector, glm::normalize(normal));
}

} // namespace

Vec3 CalculateCubeBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 CalculatePosition(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return CalculateCubeBezierPoint(t, p0, p1, p2, p3);
}

Vec3 CalculateDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

Vec3 GenerateNoise(Vec3 startPosition, float noiseAmplitude, float noiseFreq, float time, float elapsedTime) {
    // A parabola that is 0 at both ends and reaches the full amplitude at 0.5; at 0.25 it gives
    // 0.75 of it. As the noise is never negative, a positive amplitude only pushes towards
    // positive x and y.
    const float envelope = 4 * time * (1 - time) * noiseAmplitude;
    const float phase = noiseFreq * elapsedTime;
    return envelope * Vec3(PerlinNoise(startPosition.x, phase), PerlinNoise(startPosition.y, phase), 0);
}

std::vector<Vec3> GetCurveImproved(int iterations, Vec3 point0, Vec3 point1, Vec3 point2, Vec3 point3, float factor,
                                   float minDistance) {
    const float length = glm::distance(point1, point2);
    // With evenly spaced points and a factor of 3 the divisor is 6, which is the usual Catmull-Rom
    // tangent.
    const Vec3 control1 = point1 + (point2 - point0) / (glm::distance(point0, point1) * factor / length + factor);
    const Vec3 control2 = point2 + (point1 - point3) / (glm::distance(point2, point3) * factor / length + factor);
    const float step = 1 / static_cast<float>(iterations), nudge = step / 10;

    std::vector<Vec3> points;
    float advance = 0;
    for (int i = 1; i < iterations; ++i) {
        // Each point kept moves later samples on by a tenth of a step, so `t` can pass 1 early:
        // with 20 iterations and every point kept, `i` = 19 gives 1.04 and the loop ends with 18
        // points.
        const float t = advance + static_cast<float>(i) * step;
        if (t > 1)
            break;
        const Vec3 point = CalculateCubeBezierPoint(t + nudge, point1, control1, control2, point2);
        if (glm::distance(point, points.empty() ? point1 : points.back()) >= minDistance) {
            points.push_back(point);
            advance += nudge;
        }
    }
    return points;
}

Quat GenerateRotationMinimizingFrame(Vec3 position, Quat rotation, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float time) {
    const Vec3 tangent = NormalizedOrZero(CalculateDerivative(p0, p1, p2, p3, time));
    const Vec3 way = CalculatePosition(p0, p1, p2, p3, time) - position;
    // The first mirroring, in the plane halfway between both positions, carries the axes over; the
    // second turns the mirrored forward onto the tangent. Two mirrorings make a rotation, so
    // handedness is kept. A pose that moves straight ahead keeps its up.
    const Vec3 up = Mirrored(rotation * Vec3(0, 1, 0), way), forward = Mirrored(rotation * Vec3(0, 0, 1), way);
    return LookRotation(tangent, Mirrored(up, tangent - forward));
}

} // namespace pindra::utilities::Utils::CubicBezierCurvesUtils
