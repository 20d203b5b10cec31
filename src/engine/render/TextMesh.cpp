/*
 * Keeps text laid out, so that painting and bounds read one layout.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/Painter.h"

namespace pindra::engine {

TextMesh::TextMesh(std::string_view text, const TextStyle& style, Vec2 box) {
    _layout.Set(text, style, box);
}

Bounds TextMesh::LocalBounds() const {
    // Flat, with z 0 at both corners.
    return {{_layout.Extent().min, 0}, {_layout.Extent().max, 0}};
}

void TextMesh::Paint(Painter& painter, Color tint) const {
    painter.DrawText(_layout, {}, tint);
}

} // namespace pindra::engine
