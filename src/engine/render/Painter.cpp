/*
 * Turns sprites, slices and text into meshes and adds them to the draw list with the current
 * transform, material and clip. `Facing`, `Eye` and `PixelsPerUnit` read the list's last pass, and
 * `DrawText` uses the latter, so a pass must have begun before they are called.
 */
#include "engine/render/Painter.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Screen.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/TextLayout.h"

namespace pindra::engine {
namespace {

RunLocal<Event<Painter&>> overlayRequested;

} // namespace

Event<Painter&>& Painter::OverlayRequested() {
    return *overlayRequested;
}

Quat Painter::Facing() const {
    return _list.Passes().back().facing;
}

// The eye is the one point whose x, y and w are all 0 in clip space.
Vec3 Painter::Eye() const {
    // That point is what the inverse makes of (0, 0, 1, 0), its third column; dividing by w
    // removes the scale.
    const Vec4 eye = glm::inverse(_list.Passes().back().worldToClip * _transform)[2];
    return Vec3(eye) / eye.w;
}

void Painter::EndBackdrop() {
    _list.EndBackdrop();
}

Mesh& Painter::ScratchMesh() {
    // There is one scratch mesh: drawing a sprite, slices or text empties it, so draw what it
    // holds first.
    _scratch.Clear();
    return _scratch;
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, Color tint, const Rect& uv) {
    ScratchMesh().AddRect(rect, {}, uv);
    DrawMesh(_scratch, sprite, tint);
}

void Painter::DrawSlices(Sprite sprite, const Rect& rect, Color tint, float borderScale) {
    ScratchMesh().AddSlices(sprite, rect, {}, borderScale);
    DrawMesh(_scratch, sprite, tint);
}

void Painter::DrawMesh(const Mesh& mesh, Sprite sprite, Color tint) {
    _list.Add(mesh, _transform, sprite.Entry().uv, tint, {_material, sprite.Entry().page, _clip});
}

void Painter::DrawText(const TextLayout& layout, Vec2 centre, Color tint, const std::function<void(Mesh&)>& modify) {
    const TextStyle& style = layout.Style();
    const float size = layout.FittedSize();
    const float pixelsPerEm = size * PixelsPerUnit(centre);
    // Written with a negation so that a size that is not a number returns as well.
    if (!(pixelsPerEm >= 1) || tint.a <= 0)
        return;

    Mesh& mesh = ScratchMesh();
    const auto addGlyph = [&](const TextLayout::Glyph& glyph, float outlineWidth, float drop, Color color) {
        const GlyphCache::Picture picture = _glyphs.Get(glyph.index, pixelsPerEm, outlineWidth);
        // Glyph pictures are measured in ems, and so is the drop: at size 20 a drop of 0.1 is 2
        // units.
        const Vec2 origin = centre + glyph.origin - Vec2(0, drop * size);
        if (!picture.ems.IsEmpty())
            mesh.AddRect({origin + picture.ems.min * size, origin + picture.ems.max * size}, color, picture.uv);
    };

    // Layer by layer, so that no letter's outline covers its neighbour.
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // The shadow is the outlined letter again, lower down. It has the outline's colour, so
        // where opaque ones overlap, their order does not show.
        if (style.shadowDepth > 0)
            addGlyph(glyph, style.outlineWidth, style.shadowDepth, style.outlineColor);
        if (style.outlineWidth > 0)
            addGlyph(glyph, style.outlineWidth, 0, style.outlineColor);
    }
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        addGlyph(glyph, 0, 0, glyph.color.value_or(style.color));
    // The mesh holds the shadow and outline quads too, ahead of the letters' own, and none for
    // empty pictures, so its quads do not match the glyphs one to one.
    if (modify)
        modify(mesh);
    // The glyphs' `uv` already point into the glyph texture, hence the full range.
    _list.Add(mesh, _transform, {{0, 0}, {1, 1}}, tint, {_material, GlyphTexture, _clip});
}

float Painter::PixelsPerUnit(Vec2 at) const {
    const Mat4 localToClip = _list.Passes().back().worldToClip * _transform;
    // Clip space spans 2 units across the screen, hence half its size; w brings in the distance.
    const Vec2 clipToPixels = Screen::Size() / 2.0f / (localToClip * Vec4(at, 0, 1)).w;
    // The larger of the two axes counts, so that a stretched text gets glyphs sharp enough for
    // both.
    return std::max(glm::length(Vec2(localToClip[0]) * clipToPixels), glm::length(Vec2(localToClip[1]) * clipToPixels));
}

} // namespace pindra::engine
