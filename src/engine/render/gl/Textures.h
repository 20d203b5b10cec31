#pragma once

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
