/*
 * Creates textures and fills them from the atlas files and the glyph cache. `FitToScreen` chooses
 * the first level worth keeping and drops the pages when that changes; `BindPage` then loads each
 * anew on its next use. Glyphs are uploaded only in the rows that changed. The creating functions
 * leave their texture bound, and the uploads and parameter calls after them rely on that.
 */
#include "engine/render/gl/Textures.h"

#include "engine/render/Atlas.h"
#include "engine/render/AtlasFormat.h"
#include "engine/render/text/GlyphCache.h"

#include <fstream>
#include <stdexcept>

namespace pindra::engine {
namespace {

// A page is uploaded in bands, so that it is never in memory twice.
constexpr int BandRows = 64;

// It is left bound.
GlTexture CreateTexture(GLenum format, int width, int height, int levelCount) {
    auto texture = GlTexture::Generate(glGenTextures);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // The storage is immutable, so another size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, levelCount, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levelCount > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The page's texture must be bound. The file holds the levels one after another, the largest
// first, so the skipped ones are passed over by their sizes. A file that does not open shows
// itself at the first read, which throws.
void UploadPage(const Atlas::Page& page, int firstLevel) {
    std::ifstream file(page.file, std::ios::binary);
    for (int level = 0; level < firstLevel; ++level)
        file.seekg(AtlasFormat::LevelBytes(page.width, page.height, level), std::ios::cur);

    std::vector<char> band;
    for (int level = firstLevel; level < AtlasFormat::LevelCount; ++level) {
        const int width = page.width >> level;
        const int height = page.height >> level;
        for (int top = 0; top < height; top += BandRows) {
            // The last band may be shorter: 150 rows go up as 64, 64 and 22.
            const int rows = std::min(BandRows, height - top);
            band.resize(AtlasFormat::LevelBytes(width, rows, 0));
            if (!file.read(band.data(), band.size()))
                throw std::runtime_error("Cannot read " + page.file.string() + "; build the game again.");
            // The texture's level 0 is the file's `firstLevel`.
            glTexSubImage2D(GL_TEXTURE_2D, level - firstLevel, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            band.data());
        }
    }
}

} // namespace

Textures::Textures() : _pages(Atlas::Get().Pages().size()) {}

GlTexture Textures::CreatePage(int width, int height, int levelCount) {
    return CreateTexture(GL_RGBA8, width, height, levelCount);
}

GlTexture Textures::CreateGlyphSheet(int side) {
    GlTexture texture = CreateTexture(GL_R8, side, side, 1);
    // Coverage in every channel is white multiplied by alpha, so text needs no shader of its own.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    return texture;
}

GlTexture Textures::CreatePicture(int width, int height) {
    GlTexture texture = CreateTexture(GL_RGBA8, width, height, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

glm::ivec3 Textures::FirstPageShape() const {
    const Atlas::Page& first = Atlas::Get().Pages().at(0);
    // With a first level of 1, a page of 2048 by 1024 gives 1024 by 512 and one level fewer.
    return {first.width >> _firstLevel, first.height >> _firstLevel, AtlasFormat::LevelCount - _firstLevel};
}

void Textures::FitToScreen(int screenWidth) {
    // A screen of exactly half the canvas width already does without the largest level.
    const int firstLevel = screenWidth > AtlasFormat::CanvasWidth / 2 ? 0 : 1;
    if (std::exchange(_firstLevel, firstLevel) != firstLevel) {
        // Empty slots make `BindPage` load again.
        _pages = std::vector<GlTexture>(_pages.size());
        ++_changeCount;
    }
}

void Textures::BindPage(int page) {
    GlTexture& texture = _pages.at(page);
    if (texture) {
        glBindTexture(GL_TEXTURE_2D, texture.Name());
        return;
    }
    const Atlas::Page& source = Atlas::Get().Pages()[page];
    // Stored before the upload, so if that throws, the slot is filled and later calls just bind it
    // instead of throwing again.
    texture =
        CreatePage(source.width >> _firstLevel, source.height >> _firstLevel, AtlasFormat::LevelCount - _firstLevel);
    UploadPage(source, _firstLevel);
}

void Textures::UploadGlyphs(GlyphCache& glyphs) {
    // The rows run from `first` up to but not including `end`.
    const auto [first, end] = glyphs.TakeChangedRows();
    if (first >= end)
        return;
    ++_changeCount;

    const int side = glyphs.Side();
    // A new sheet starts without the old one's texels and gets only the rows taken above, so the
    // cache must count as changed all that it still needs.
    if (std::exchange(_glyphSide, side) != side)
        _glyphs = CreateGlyphSheet(side);
    BindGlyphs();
    // With a side of 512, rows 3 to 5 start at byte 1536 and are two rows high.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, side, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &glyphs.Sheet()[static_cast<std::size_t>(first) * side]);
}

void Textures::BindFloor() {
    if (!_floor) {
        constexpr int Side = 512;
        // Every channel is 0x80, alpha too, so it is half transparent.
        const std::vector<std::uint8_t> grey(AtlasFormat::LevelBytes(Side, Side, 0), 0x80);
        _floor = CreateTexture(GL_RGBA8, Side, Side, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, grey.data());
    }
    glBindTexture(GL_TEXTURE_2D, _floor.Name());
}

} // namespace pindra::engine
