#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace pindra::engine {

struct GlyphBitmap;

// A square sheet of coverage on which glyphs are rasterised as they are needed, at about the size at which they show.
// That keeps text crisp at any size without a costly shader.
class GlyphCache {
public:
    struct Picture {
        Rect ems; // From the glyph's origin. Empty when there is nothing to draw.
        Rect uv;
    };

    struct Rows {
        int first = 0;
        int end = 0;
    };

    GlyphCache() { Clear(); }

    Picture Get(unsigned index, float pixelsPerEm, float outlineWidth);

    // A glyph found no room since the last `Clear` or `Grow`.
    bool HasOverflowed() const { return _hasOverflowed; }

    // Both make all pictures invalid. `Grow` is false, and does nothing, at the largest size.
    void Clear();
    bool Grow();

    int Side() const { return _side; }
    const std::vector<std::uint8_t>& Sheet() const { return _sheet; }

    // Those that changed since the last call.
    Rows TakeChangedRows();

private:
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };

    Picture Store(const GlyphBitmap& bitmap, int pixelsPerEm);
    std::optional<glm::ivec2> Reserve(int width, int height);

    int _side = 1024;
    std::vector<std::uint8_t> _sheet;
    std::vector<Shelf> _shelves;
    std::map<std::tuple<unsigned, int, int>, Picture> _pictures;
    Rows _changed;
    bool _hasOverflowed = false;
};

} // namespace pindra::engine
