/*
 * Turns text into placed glyphs with HarfBuzz and single glyphs into coverage bitmaps with
 * FreeType. Both libraries read the same font file, so a glyph index from `Shape` is valid in
 * `Rasterise`. Shaping works in ems and needs no pixel size, while rasterising sets the size and
 * the stroke anew on each call. The methods are const, yet `Rasterise` changes the one face and
 * stroker behind `_handles`.
 */
#include "engine/render/text/Font.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/StartupError.h"
#include "engine/render/Atlas.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace pindra::engine {
namespace {

// In ems: added to each side of a stroke, and to each advance to make room for that.
constexpr float ExtraWeight = 0.016f;
constexpr float Tracking = 0.02f;

// FreeType counts in 64ths of a pixel.
constexpr float SubpixelsPerPixel = 64;

// A stroke that is wider than a counter, such as those of an 8, turns it inside out and leaves a hole in its middle.
// Such counters are shrunk to a point beforehand.
void CloseNarrowCounters(FT_Outline& outline, FT_Pos radius) {
    const FT_Orientation solid = FT_Outline_Get_Orientation(&outline);
    for (short contour = 0, first = 0; contour < outline.n_contours; first = outline.contours[contour++] + 1) {
        // FreeType stores the index of a contour's last point; here it is made relative to
        // `first`, because `single` is a view that starts there. Writing to its points changes the
        // real outline.
        short last = outline.contours[contour] - first;
        FT_Outline single{1, static_cast<short>(last + 1), outline.points + first, outline.tags + first, &last};
        FT_BBox box;
        FT_Outline_Get_CBox(&single, &box);
        // The stroke eats `radius` from either side, so a counter narrower than twice that would
        // vanish. A radius of 65 subpixels closes those under 130, about 2 pixels.
        const FT_Pos narrowest = std::min(box.xMax - box.xMin, box.yMax - box.yMin);
        if (narrowest < 2 * radius && FT_Outline_Get_Orientation(&single) != solid)
            std::fill_n(single.points, single.n_points, FT_Vector{box.xMin, box.yMin});
    }
}

} // namespace

// Frees what was made even if the constructor of `Font` throws halfway, as this member is complete
// by then. The stroker must go before its library, which takes the face with it.
struct Font::Handles {
    ~Handles() {
        hb_font_destroy(shaper);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_font_t* shaper = nullptr;
};

const Font& Font::Get() {
    static const Font font;
    return font;
}

Font::Font() : _handles(std::make_unique<Handles>()) {
    const std::string file = Atlas::Folder() / "font.ttf";
    if (FT_Init_FreeType(&_handles->library) || FT_New_Face(_handles->library, file.c_str(), 0, &_handles->face) ||
        FT_Stroker_New(_handles->library, &_handles->stroker))
        throw StartupError("Cannot read " + file + "; build the game again.");

    hb_blob_t* const blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* const face = hb_face_create(blob, 0);
    _handles->shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, and the face to the blob, so these two can
    // be released at once.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
    hb_buffer_t* const buffer = hb_buffer_create();
    const ScopeExit release([buffer] { hb_buffer_destroy(buffer); });
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);

    // A ligature would not take the tracking.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_handles->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* const infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float unitsPerEm = _handles->face->units_per_EM;

    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // HarfBuzz scales a new font to its units per em, so this division gives ems.
        const float advance = positions[i].x_advance / unitsPerEm;
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm;
        // A mark without an advance gets no tracking and stays on its letter. For others, an
        // advance of 0.6 becomes 0.62 and the glyph moves right by 0.01, to the middle of the
        // added room.
        const float tracking = advance > 0 ? Tracking : 0;
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, advance + tracking, offset + Vec2(tracking / 2, 0)});
    }
    return glyphs;
}

bool Font::HasCharacters(std::string_view text) const {
    // Index 0 is the glyph that a font shows for characters it lacks. Empty text passes.
    return std::ranges::none_of(Shape(text), [](const ShapedGlyph& glyph) { return glyph.index == 0; });
}

GlyphBitmap Font::Rasterise(unsigned index, int pixelsPerEm, float outlineWidth) const {
    const FT_Face face = _handles->face;
    // At 64 pixels per em and no outline this is 0.016 * 64 * 64, cut to 65 subpixels: about one
    // pixel on each side.
    const auto radius = static_cast<FT_Fixed>((ExtraWeight + outlineWidth) * pixelsPerEm * SubpixelsPerPixel);
    FT_Stroker_Set(_handles->stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    // Must come before `FT_Get_Glyph`, which copies the outline out of the slot.
    CloseNarrowCounters(face->glyph->outline, radius);

    FT_Glyph glyph = nullptr;
    // Captured by reference, because the stroking and rendering below each replace the glyph and
    // free the old one.
    const ScopeExit release([&glyph] { FT_Done_Glyph(glyph); });
    if (FT_Get_Glyph(face->glyph, &glyph) || FT_Glyph_StrokeBorder(&glyph, _handles->stroker, false, true) ||
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap bitmap{drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width),
                       static_cast<int>(drawn.bitmap.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows may be padded, so they are `pitch` bytes apart and not `width`.
        const std::uint8_t* const row = drawn.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

} // namespace pindra::engine
