#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindra::engine {

enum class TextAlign { Left, Centre, Right };
enum class TextAnchor { Top, Middle, Bottom };

struct TextStyle {
    float size = 48; // Of the em, in the units of the box. Capitals are 0.7 of it high and a line 1.2.
    Color color;
    float outlineWidth = 0; // In ems; 0.08 is a bold one.
    Color outlineColor = Color::Black();
    float shadowDepth = 0; // In ems: how far the outline's colour reaches down below the letters.
    TextAlign align = TextAlign::Centre;
    TextAnchor anchor = TextAnchor::Middle;
    bool wraps = false;     // At the box's width.
    float minFitScale = 1;  // Below 1, text that overflows the box shrinks, at most to this share of `size`.
    float lineSpacing = 1;  // A factor on the height of a line.
    bool isRichText = true; // Reads <color=#rrggbb>, <color=#rrggbbaa> and </color>.

    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text set in the game's font, ready for `Painter::DrawText`. Keep one for each label: setting it to what it
// already holds costs a comparison. It needs no graphics context.
class TextLayout {
public:
    struct Glyph {
        unsigned index;             // In the font.
        Vec2 origin;                // On the baseline, from the centre of the box.
        std::optional<Color> color; // From a tag.
    };

    // A side of the box that is 0 sets no limit, and the text is aligned on the centre there. True when anything
    // changed.
    bool Set(std::string_view text, const TextStyle& style, Vec2 box = {});

    const std::string& Text() const { return _text; }
    const TextStyle& Style() const { return _style; }
    Vec2 Box() const { return _box; }

    // What the lines cover, from the centre of the box.
    const Rect& Extent() const { return _extent; }
    Vec2 Size() const { return _extent.Size(); }

    // The style's size after fitting.
    float FittedSize() const { return _fittedSize; }
    int LineCount() const { return _lineCount; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }

private:
    void Arrange();

    std::string _text;
    TextStyle _style;
    Vec2 _box;
    std::vector<Glyph> _glyphs;
    Rect _extent;
    float _fittedSize = 0;
    int _lineCount = 0;
};

// The text as a player reads it.
std::string WithoutTags(std::string_view richText);

} // namespace pindra::engine
