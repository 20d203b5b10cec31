#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

#include <optional>

namespace pindra::engine {

// A component beside an image that rewrites its vertices, which are in the object's space, each time it is drawn.
class IMeshEffect {
public:
    virtual ~IMeshEffect() = default;
    virtual void ModifyMesh(Mesh& mesh) const = 0;
};

enum class ImageMode {
    Stretch, // In nine slices if the sprite has a border.
    KeepAspect,
    FillRight, // The filled modes show the share `FillAmount` of the picture.
    FillUp,
    FillClockwise, // From the top.
};

// A sprite, or without one a plain rectangle.
class Image final : public Graphic {
public:
    explicit Image(Sprite sprite = {}, Color tint = {}, ImageMode mode = ImageMode::Stretch);

    Sprite CurrentSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }
    void SetMode(ImageMode mode) { _mode = mode; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    // Below 1, a sliced sprite gets smaller corners.
    void SetBorderScale(float scale) { _borderScale = scale; }

    // Multiplies the tint.
    void SetGradient(Color top, Color bottom) { _gradient = Gradient{top, bottom}; }

    // Gives the rectangle the sprite's own size.
    void SetNativeSize() { Rectangle().SetSize(_sprite.Size()); }

    // The point that the sprite's art turns about, as a share of the rectangle from its bottom left, for the
    // rectangle's size now. The centre for an image without a sprite.
    Vec2 SpritePivot() const;

private:
    struct Gradient {
        Color top;
        Color bottom;
    };

    void Paint(Painter& painter, Color tint) const override;
    void AddShape(Mesh& mesh, const Rect& rect) const;

    Sprite _sprite;
    ImageMode _mode;
    float _fillAmount = 1;
    float _borderScale = 1;
    std::optional<Gradient> _gradient;
};

} // namespace pindra::engine
