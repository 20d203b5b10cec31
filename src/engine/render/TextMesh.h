#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/text/TextLayout.h"

namespace pindra::engine {

// Text in the world, in a box centred on its object. The style's size and the box are in the object's units.
class TextMesh final : public Drawable {
public:
    explicit TextMesh(std::string_view text = {}, const TextStyle& style = {.size = 1}, Vec2 box = {});

    const std::string& Text() const { return _layout.Text(); }
    void SetText(std::string_view text) { _layout.Set(text, _layout.Style(), _layout.Box()); }

    const TextStyle& Style() const { return _layout.Style(); }
    void SetStyle(const TextStyle& style) { _layout.Set(_layout.Text(), style, _layout.Box()); }

    Bounds LocalBounds() const override;

private:
    void Paint(Painter& painter, Color tint) const override;

    TextLayout _layout;
};

} // namespace pindra::engine
