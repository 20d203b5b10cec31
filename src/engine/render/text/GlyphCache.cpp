/*
 * Keeps rasterised glyphs on one square sheet and tells where each lies. `Get` rounds the request
 * to a key, and on a miss has `Font` draw the glyph and `Store` copy it to a place from `Reserve`.
 * Space is never given back singly: when the sheet is full a flag is raised, and the owner has to
 * call `Clear` or `Grow` and fetch its pictures again.
 */
#include "engine/render/text/GlyphCache.h"

#include "engine/render/text/Font.h"

#include <array>
#include <utility>

namespace pindra::engine {
namespace {

constexpr int LargestSide = 4096;
constexpr int Margin = 1;
constexpr int ShelfStep = 8;
constexpr float OutlineStepsPerEm = 200;

// Few sizes, so that text that grows or shrinks soon finds its glyphs. Small text, which rarely lies on whole pixels,
// is drawn down from up to twice its size: linear filtering then blurs it less.
int RasterSize(float pixelsPerEm) {
    constexpr std::array Sizes{16, 23, 32, 45, 64, 90, 128, 180, 256};
    // 20 pixels ask for 28 and get 32; 60 ask for 64; 100 ask for 100 and get 128. Above 256 the
    // largest size is stretched.
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * 1.4f, 64.0f));
    const auto found = std::ranges::find_if(Sizes, [&](int size) { return size >= wanted; });
    return found == Sizes.end() ? Sizes.back() : *found;
}

} // namespace

GlyphCache::Picture GlyphCache::Get(unsigned index, float pixelsPerEm, float outlineWidth) {
    const int size = RasterSize(pixelsPerEm);
    // Rounded to 1/200 em, so that nearly equal outlines share a picture: 0.08 is step 16.
    const int outlineSteps = static_cast<int>(std::lround(outlineWidth * OutlineStepsPerEm));
    const auto [entry, isNew] = _pictures.try_emplace({index, size, outlineSteps});
    // An empty result is kept too, so a glyph that found no room stays blank until the cache is
    // cleared.
    if (isNew)
        entry->second = Store(Font::Get().Rasterise(index, size, outlineSteps / OutlineStepsPerEm), size);
    return entry->second;
}

GlyphCache::Picture GlyphCache::Store(const GlyphBitmap& bitmap, int pixelsPerEm) {
    if (bitmap.coverage.empty())
        return {};
    // The empty pixel on each side keeps linear filtering from picking up a neighbour. Both
    // rectangles below include it, so they still match.
    const glm::ivec2 size(bitmap.width + 2 * Margin, bitmap.height + 2 * Margin);
    const std::optional<glm::ivec2> corner = Reserve(size.x, size.y);
    if (!corner) {
        _hasOverflowed = true;
        return {};
    }

    for (int y = 0; y < bitmap.height; ++y) {
        std::copy_n(&bitmap.coverage[static_cast<std::size_t>(y) * bitmap.width], bitmap.width,
                    &_sheet[static_cast<std::size_t>(corner->y + Margin + y) * _side + corner->x + Margin]);
    }
    _changed = {std::min(_changed.first, corner->y), std::max(_changed.end, corner->y + size.y)};

    const Vec2 bottomLeft(bitmap.left - Margin, bitmap.top - bitmap.height - Margin);
    const Vec2 em(pixelsPerEm);
    const Vec2 side(_side);
    // The sheet's rows run downwards while ems run up, so the bottom of the glyph has the larger
    // v.
    return {.ems = {bottomLeft / em, (bottomLeft + Vec2(size)) / em},
            .uv = {Vec2(corner->x, corner->y + size.y) / side, Vec2(corner->x + size.x, corner->y) / side}};
}

std::optional<glm::ivec2> GlyphCache::Reserve(int width, int height) {
    // Rounding, such as 22 to 24, lets glyphs of similar height share a shelf.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == height && shelf.usedWidth + width <= _side)
            return glm::ivec2(std::exchange(shelf.usedWidth, shelf.usedWidth + width), shelf.top);
    }

    const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (top + height > _side || width > _side)
        return std::nullopt;
    _shelves.push_back({top, height, width});
    return glm::ivec2(0, top);
}

void GlyphCache::Clear() {
    _sheet.assign(static_cast<std::size_t>(_side) * _side, 0);
    _shelves.clear();
    _pictures.clear();
    _changed = {0, _side};
    _hasOverflowed = false;
}

bool GlyphCache::Grow() {
    if (_side >= LargestSide)
        return false;
    // Texture coordinates are shares of the side, so none would survive the change.
    _side *= 2;
    Clear();
    return true;
}

GlyphCache::Rows GlyphCache::TakeChangedRows() {
    // An inverted range stands for no change, and lets the `min` and `max` in `Store` work from
    // the first glyph on.
    return std::exchange(_changed, {_side, 0});
}

} // namespace pindra::engine
