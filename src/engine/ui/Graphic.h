#pragma once

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace pindra::engine {

class Painter;

// Something that a canvas draws in the object's rectangle.
class Graphic : public RectComponent {
public:
    // Multiplies what it draws.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    float Alpha() const { return _tint.a; }
    void SetAlpha(float alpha) { _tint.a = alpha; }

    // Whether the pointer hits its rectangle, however transparent. False at first.
    bool IsRaycastTarget() const { return _isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) { _isRaycastTarget = isTarget; }

    // Null for the default.
    const MaterialPtr& SharedMaterial() const { return _material; }
    void SetSharedMaterial(MaterialPtr material) { _material = std::move(material); }

    void Draw(Painter& painter, Color tint) const;

private:
    virtual void Paint(Painter& painter, Color tint) const = 0;

    MaterialPtr _material;
    Color _tint;
    bool _isRaycastTarget = false;
};

// Takes or blocks taps, and draws nothing.
class RaycastArea final : public Graphic {
public:
    RaycastArea() { SetRaycastTarget(true); }

private:
    void Paint(Painter&, Color) const override {}
};

} // namespace pindra::engine
