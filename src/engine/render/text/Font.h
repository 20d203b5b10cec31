#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace pindra::engine {

// Lengths are in ems.
struct ShapedGlyph {
    unsigned index;
    std::size_t byte; // Where its character starts in the text.
    float advance;
    Vec2 offset;
};

// Coverage, row by row from the top. `left` and `top` lead from the glyph's origin to that corner, y up.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// The game's one typeface, Quicksand Bold, made a little heavier and wider than it comes.
class Font {
public:
    static constexpr float CapHeight = 0.7f;
    static constexpr float LineHeight = 1.2f;

    // Throws `StartupError`.
    static const Font& Get();
    ~Font();

    // Kerned, left to right. Bytes that are no UTF-8 become replacement characters.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;

    // False when a part of the text would be drawn as an empty box.
    bool HasCharacters(std::string_view text) const;

    // The glyph grown by `outlineWidth` ems all round.
    GlyphBitmap Rasterise(unsigned index, int pixelsPerEm, float outlineWidth) const;

private:
    Font();

    struct Handles;
    std::unique_ptr<Handles> _handles;
};

} // namespace pindra::engine
