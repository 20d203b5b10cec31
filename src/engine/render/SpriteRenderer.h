#pragma once

#include "engine/render/Drawable.h"

#include <optional>

namespace pindra::engine {

// A picture in the object's xy plane, with its pivot at the origin. Without a sprite it draws nothing.
class SpriteRenderer final : public Drawable {
public:
    static constexpr float CanvasUnitsPerWorldUnit = 100;

    explicit SpriteRenderer(Sprite sprite = {}, MaterialPtr material = nullptr)
        : Drawable(std::move(material)), _sprite(sprite) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }

    // In the object's units; the sprite's own until it is set. A sprite with a border is stretched in nine slices.
    Vec2 Size() const { return _size.value_or(_sprite.Size() / CanvasUnitsPerWorldUnit); }
    void SetSize(Vec2 size) { _size = size; }

    Bounds LocalBounds() const override;

private:
    void Paint(Painter& painter, Color tint) const override;
    Rect LocalRect() const;

    Sprite _sprite;
    std::optional<Vec2> _size;
};

} // namespace pindra::engine
