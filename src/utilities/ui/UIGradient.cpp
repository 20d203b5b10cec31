/*
 * Tints the vertices of a mesh by their place along a gradient across the rectangle of the
 * component.
 */
#include "utilities/ui/UIGradient.h"

#include "utilities/ui/UIGradientUtils.h"

namespace pindra::utilities {

void UIGradient::ModifyMesh(Mesh& mesh) const {
    namespace Maths = Utils::UIGradientUtils;

    // A label overflows a rectangle without an area, but there is nothing to spread a gradient over.
    const Rect& rect = Rectangle().LocalRect();
    if (!IsEnabled() || rect.IsEmpty())
        return;

    Vec2 direction = Maths::RotationDirection(_settings.angle);
    if (!_settings.ignoreRatio)
        direction = Maths::CompensateAspectRatio(rect, direction);
    const Maths::Matrix2x3 toGradient = Maths::LocalPositionMatrix(rect, direction);

    for (Vertex& vertex : mesh.vertices) {
        // The transformed y is the share of the way, 0 for `color2` and 1 for `color1`. Vertices
        // outside the rectangle take the nearer end.
        const float t = Clamp01((toGradient * Vec2(vertex.position)).y);
        const Color tinted = vertex.color * Lerp(_settings.color2, _settings.color1, t);
        vertex.color = {Clamp01(tinted.r), Clamp01(tinted.g), Clamp01(tinted.b), Clamp01(tinted.a)};
    }
}

void SetDirty::OnCreate() {
    // A graphic given to the constructor wins over the one beside the component.
    if (!_graphic)
        _graphic = Object().GetComponent<Graphic>();
}

} // namespace pindra::utilities
