/*
 * Draws a sprite over the same rectangle that its bounds report.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace pindra::engine {

Rect SpriteRenderer::LocalRect() const {
    // With a pivot of (0.5, 0) and a size of 2 by 1, the corner is (-1, 0).
    const Vec2 corner = -_sprite.Pivot() * Size();
    return {corner, corner + Size()};
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect rect = LocalRect();
    return {{rect.min, 0}, {rect.max, 0}};
}

void SpriteRenderer::Paint(Painter& painter, Color tint) const {
    if (_sprite)
        painter.DrawSlices(_sprite, LocalRect(), tint, 1 / CanvasUnitsPerWorldUnit);
}

} // namespace pindra::engine
