/*
 * Turns an angle into a unit direction, can even out a rectangle's aspect ratio in it, and builds
 * from it the matrix that takes positions to gradient coordinates. The remaining functions find a
 * place between two ends and blend colours or whole vertices there.
 */
#include "utilities/ui/UIGradientUtils.h"

#include "engine/core/Direction.h"

#include <limits>

namespace pindra::utilities::Utils::UIGradientUtils {

Vec2 RotationDirection(float angle) {
    return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

// For 200 by 100, (0.71, 0.71) becomes (0.35, 0.71), normalized to (0.45, 0.89).
Vec2 CompensateAspectRatio(const Rect& rect, Vec2 direction) {
    return NormalizedOrZero(Vec2(direction.x * rect.Height() / rect.Width(), direction.y));
}

Matrix2x3 LocalPositionMatrix(const Rect& rect, Vec2 direction) {
    const float cosine = direction.x, sine = direction.y;
    // The rectangle's middle in units of its size; the offsets below bring it to (0.5, 0.5)
    // whatever the direction.
    const Vec2 size = rect.Size(), centre = rect.min / size + 0.5f;
    return {cosine / size.x, sine / size.y,   0.5f - (centre.x * cosine - centre.y * sine),
            sine / size.x,   cosine / size.y, 0.5f - (centre.x * sine + centre.y * cosine)};
}

float InverseLerp(float a, float b, float v) {
    // Relative to the larger end. The denormal floor covers two zeros, whose tolerance would
    // otherwise be 0, with no difference below it.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance ? 0 : engine::InverseLerp(a, b, v);
}

Color BilinearLerp(Color a1, Color a2, Color b1, Color b2, Vec2 t) {
    return engine::Lerp(engine::Lerp(a1, a2, t.x), engine::Lerp(b1, b2, t.x), t.y);
}

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    const auto channel = [&](float Color::* member) {
        const auto byteOf = [&](const Vertex& vertex) { return std::rint(Clamp01(vertex.color.*member) * 255); };
        // From 250 to 255 at t = 2 gives 260, which wraps to 4; from 0 to 255 at 0.5 gives 127.
        return glm::mod(std::trunc(engine::Lerp(byteOf(a), byteOf(b), t)), 256.0f) / 255;
    };
    return {.position = engine::Lerp(a.position, b.position, t),
            .uv = engine::Lerp(a.uv, b.uv, t),
            .color = {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)},
            .normal = engine::Lerp(a.normal, b.normal, t)};
}

} // namespace pindra::utilities::Utils::UIGradientUtils
