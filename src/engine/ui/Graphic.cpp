/*
 * Hands the painter a graphic's transform and material before painting it, and skips one whose own
 * tint is transparent.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painter.h"

namespace pindra::engine {

void Graphic::Draw(Painter& painter, Color tint) const {
    if (_tint.a <= 0)
        return;
    painter.SetTransform(Object().LocalToWorld());
    painter.SetMaterial(_material.get());
    Paint(painter, tint * _tint);
}

} // namespace pindra::engine
