#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <limits>

namespace pindra::engine {

// Text in the object's rectangle. The style decides on outline, wrapping and shrinking to fit; the tint multiplies
// its colours.
class Label final : public Graphic {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {}) : _text(text), _style(style) {}

    // With its colour tags. Setting the text that it already has costs a comparison.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetNumber(long long number);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    // Of the letters only, where the tint would change the outline too.
    void SetTextColor(Color color) { _style.color = color; }

private:
    void Paint(Painter& painter, Color tint) const override;

    std::string _text;
    TextStyle _style;
    mutable TextLayout _layout; // Brought up to date when it is drawn.
};

// Sizes the rectangle to the text of the label beside it.
class LabelFitter final : public LayoutController {
public:
    explicit LabelFitter(Fit fit, float maxWidth = std::numeric_limits<float>::max())
        : _fit(fit), _maxWidth(maxWidth) {}

    void Arrange() override;

private:
    Fit _fit;
    float _maxWidth;
    TextLayout _measured;
};

} // namespace pindra::engine
