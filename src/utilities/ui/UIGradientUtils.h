#pragma once

#include "engine/core/Basics.h"
#include "engine/render/Mesh.h"

namespace pindra::utilities::Utils::UIGradientUtils {

// An affine map of the plane. Note that `m01` is subtracted.
struct Matrix2x3 {
    float m00 = 0, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 0, m12 = 0;

    Vec2 operator*(Vec2 v) const { return {m00 * v.x - m01 * v.y + m02, m10 * v.x + m11 * v.y + m12}; }
};

Vec2 RotationDirection(float angle);

// Bends a direction so that it keeps its angle once it is stretched over the rectangle.
Vec2 CompensateAspectRatio(const Rect& rect, Vec2 direction);

// Leads from the rectangle's space to the gradient's, whose y runs from 0 at its start to 1 at its end.
Matrix2x3 LocalPositionMatrix(const Rect& rect, Vec2 direction);

// Clamped, and 0 for ends that are all but equal.
float InverseLerp(float a, float b, float v);

// Neither is clamped. The vertex's colour is blended in bytes, which wrap round.
Color BilinearLerp(Color a1, Color a2, Color b1, Color b2, Vec2 t);
Vertex Lerp(const Vertex& a, const Vertex& b, float t);

} // namespace pindra::utilities::Utils::UIGradientUtils
