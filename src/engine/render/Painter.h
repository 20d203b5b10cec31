#pragma once

// Everything that shows goes through a painter, which turns shapes into the frame's `DrawList`; it never touches the
// graphics context. What is drawn later covers what was drawn earlier. The transform leads from the caller's units to
// the world while a camera is drawn, and to screen pixels, from the bottom left, in the overlay.

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <optional>

namespace pindra::engine {

class DrawList;
class GlyphCache;
class TextLayout;

class Painter {
public:
    Painter(DrawList& list, GlyphCache& glyphs) : _list(list), _glyphs(glyphs) {}

    // Raised after the cameras, whenever a frame is drawn, for the UI to draw itself. Handlers change no game state.
    static Event<Painter&>& OverlayRequested();

    const Mat4& Transform() const { return _transform; }
    void SetTransform(const Mat4& transform) { _transform = transform; }

    // Null for the default. The material must stay as it is until the frame has been drawn.
    void SetMaterial(const Material* material) { _material = material ? material : &Material::Default(); }

    // In screen pixels, whatever the transform.
    const std::optional<Rect>& Clip() const { return _clip; }
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }

    // The rotation of the camera, for what always faces the viewer.
    Quat Facing() const;

    // Where a perspective camera stands, in the caller's units. Not finite for a flattened transform.
    Vec3 Eye() const;

    // How large the caller's units show at that point of their xy plane.
    float PixelsPerUnit(Vec2 at) const;

    void FillRect(const Rect& rect, Color color) { DrawSprite({}, rect, color); }

    // The whole picture stretched over `rect`, or the part of it that `uv` names.
    void DrawSprite(Sprite sprite, const Rect& rect, Color tint = {}, const Rect& uv = {{0, 0}, {1, 1}});

    // See `Mesh::AddSlices`.
    void DrawSlices(Sprite sprite, const Rect& rect, Color tint = {}, float borderScale = 1);

    void DrawMesh(const Mesh& mesh, Sprite sprite = {}, Color tint = {});

    // `centre` is that of the layout's box. `modify` may rewrite the letters' vertices.
    void DrawText(const TextLayout& layout, Vec2 centre = {}, Color tint = {},
                  const std::function<void(Mesh&)>& modify = {});

    // What has been drawn so far is a backdrop, which the rest of the frame covers. See `DrawList`.
    void EndBackdrop();

    // An empty mesh to fill and hand to `DrawMesh` at once, for shapes that are made anew in every frame.
    Mesh& ScratchMesh();

private:
    DrawList& _list;
    GlyphCache& _glyphs;
    Mat4 _transform{1};
    const Material* _material = &Material::Default();
    std::optional<Rect> _clip;
    Mesh _scratch;
};

} // namespace pindra::engine
