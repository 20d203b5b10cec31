/*
 * Builds an image's mesh for its mode, colours it, lets the mesh effects rewrite it and draws it
 * with the sprite. The filled modes cut the texture coordinates along with the shape, so the
 * picture is cropped and not squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/ui/MeshEffects.h"

namespace pindra::engine {

namespace {

// A fan with a spoke to every corner and to the middle of every side.
void AddSector(Mesh& mesh, const Rect& rect, float share) {
    const auto vertex = [&](Vec2 uv) { return Vertex{Vec3(rect.min + rect.Size() * uv, 0), uv}; };
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(glm::radians(turns * 360)), std::cos(glm::radians(turns * 360)));
        // Dividing by the larger component pushes the point from a circle out to the square. An
        // eighth of a turn points to (0.71, 0.71), which becomes the top right corner, (1, 1).
        return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    constexpr float Eighth = 0.125f;
    // Each quad spans up to a quarter turn. A share of 0.3 makes two: one from 0 to 0.25, and one
    // from 0.25 whose other spokes both stop at 0.3. A share of 0 adds nothing.
    for (int spoke = 0; spoke * Eighth < share; spoke += 2) {
        const auto at = [&](int step) { return onEdge(std::min((spoke + step) * Eighth, share)); };
        mesh.AddQuad(vertex(Anchor::Centre), at(0), at(1), at(2));
    }
}

void AddPart(Mesh& mesh, const Rect& rect, Vec2 share) {
    mesh.AddRect({rect.min, rect.min + rect.Size() * share}, {}, {Vec2(0), share});
}

} // namespace

Image::Image(Sprite sprite, Color tint, ImageMode mode) : _sprite(sprite), _mode(mode) {
    SetTint(tint);
}

Vec2 Image::SpritePivot() const {
    const Vec2 pivot = _sprite.Pivot();
    const Vec2 size = Rectangle().Size();
    if (_mode != ImageMode::KeepAspect || size.x <= 0 || size.y <= 0)
        return pivot;

    // The picture is drawn smaller than the rectangle, in its middle.
    const Vec2 room = size / _sprite.Size();
    const Vec2 drawn = _sprite.Size() * std::min(room.x, room.y);
    // In a rectangle of 200 by 100, a sprite of 100 by 100 is drawn at its own size, so a pivot of
    // (0, 0) becomes (0.25, 0).
    return Anchor::Centre + (pivot - Anchor::Centre) * drawn / size;
}

void Image::Paint(Painter& painter, Color tint) const {
    const Rect& rect = Rectangle().LocalRect();
    if (rect.IsEmpty())
        return;

    Mesh& mesh = painter.ScratchMesh();
    AddShape(mesh, rect);
    if (_gradient) {
        // The gradient goes by height in the whole rectangle, so a partly filled image shows only
        // its part of the colours. It comes before the effects, which therefore receive coloured
        // vertices.
        for (Vertex& vertex : mesh.vertices)
            vertex.color =
                Lerp(_gradient->bottom, _gradient->top, InverseLerp(rect.min.y, rect.max.y, vertex.position.y));
    }
    ApplyMeshEffects(Object(), mesh);
    painter.DrawMesh(mesh, _sprite, tint);
}

void Image::AddShape(Mesh& mesh, const Rect& rect) const {
    switch (_mode) {
    case ImageMode::Stretch:
        return mesh.AddSlices(_sprite, rect, {}, _borderScale);
    case ImageMode::KeepAspect: {
        const Vec2 room = rect.Size() / _sprite.Size();
        return mesh.AddRect(Rect::Centred(rect.Centre(), _sprite.Size() * std::min(room.x, room.y)));
    }
    case ImageMode::FillRight:
        return AddPart(mesh, rect, {_fillAmount, 1});
    case ImageMode::FillUp:
        return AddPart(mesh, rect, {1, _fillAmount});
    case ImageMode::FillClockwise:
        return AddSector(mesh, rect, _fillAmount);
    }
}

} // namespace pindra::engine
