#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <vector>

namespace pindra::engine {

class GlyphCache;

// The atlas pages and the glyph sheet as OpenGL has them. A page is loaded when it is first bound, and without the
// detail that the screen is too small to show.
class Textures {
public:
    Textures();

    // Empty textures of the same kind as a page (of that size in its first level) and as the glyph sheet, which the
    // driver compiles its shaders for. Each is left bound.
    static GlTexture CreatePage(int width, int height, int levelCount);
    static GlTexture CreateGlyphSheet(int side);
    // What a backdrop's picture is drawn into, and shown from texel for texel.
    static GlTexture CreatePicture(int width, int height);

    // The size and the number of levels that the first page has as it would be loaded now.
    glm::ivec3 FirstPageShape() const;

    void FitToScreen(int screenWidth);
    void UploadGlyphs(GlyphCache& glyphs);

    // Throws `std::runtime_error`, once, for a page that cannot be read.
    void BindPage(int page);
    void BindGlyphs() const { glBindTexture(GL_TEXTURE_2D, _glyphs.Name()); }

    // A plain picture of the usual size and filtering, for the yardstick.
    void BindFloor();

    // Counts the changes to what the textures hold, which can change pixels where no vertex changes. Loading a page
    // as it is first bound is none.
    std::uint64_t ChangeCount() const { return _changeCount; }

private:
    std::vector<GlTexture> _pages;
    GlTexture _glyphs;
    GlTexture _floor;
    int _glyphSide = 0;
    int _firstLevel = 0;
    std::uint64_t _changeCount = 0;
};

} // namespace pindra::engine
