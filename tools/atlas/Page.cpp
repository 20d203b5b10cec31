/*
 * Lays pictures out on pages and writes each page as raw texels with its smaller copies. Pack
 * works in whole grid cells, each holding a picture and its gutter, and opens another page for
 * whatever did not fit. WritePage then copies the pictures into one bitmap, repeating their edges
 * across the rest of the cell, and halves it level by level. Placements only point at pictures, so
 * the caller must keep those alive until the pages are written.
 */
#include "atlas/Page.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <fstream>

namespace pindra::atlas {
namespace {

using namespace engine::AtlasFormat;

// In steps of the grid.
int CellLength(int texels) {
    // Rounds up. With a Grid of 16 and so a Gutter of 8, 20 texels need 36, which takes (36 + 15)
    // / 16 = 3 cells.
    return (texels + 2 * Gutter + Grid - 1) / Grid;
}

// The software rasteriser compiles a shader anew for each kind of texture that it samples, and a side that is a power
// of two makes another kind, which costs a launch with an empty shader cache 25 ms or more. A side is a whole number of
// cells, so its halved copies have none either.
int WithoutPowerOfTwo(int side) {
    // One step may land on another power of two, hence the loop: with a Grid of 16, a side of 16
    // goes to 32 and then to 48.
    while (std::has_single_bit(static_cast<unsigned>(side)))
        side += Grid;
    return side;
}

void Paste(const Placement& placement, Bitmap& page) {
    const Bitmap& source = placement.picture->bitmap;
    // Covers the whole cell, including what rounding up added. Clamping picks the nearest edge
    // texel for positions outside the picture.
    for (int y = -Gutter; y < CellLength(source.height) * Grid - Gutter; ++y) {
        for (int x = -Gutter; x < CellLength(source.width) * Grid - Gutter; ++x) {
            page.At(placement.x + x, placement.y + y) =
                source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
        }
    }
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(source.width / 2, source.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < BytesPerTexel; ++channel) {
                const auto at = [&](int dx, int dy) { return source.At(2 * x + dx, 2 * y + dy)[channel]; };
                // Adding 2 rounds to the nearest: a sum of 3 gives 1 instead of 0. A plain mean
                // suits colours that are already multiplied by alpha, as clear texels add no
                // colour of their own.
                half.At(x, y)[channel] = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4;
            }
        }
    }
    return half;
}

} // namespace

std::vector<Page> Pack(std::span<const Picture> pictures) {
    std::vector<stbrp_rect> cells;
    for (const Picture& picture : pictures) {
        // The id remembers the index in `pictures`, because erasing packed cells shifts the ones
        // behind them.
        cells.push_back({.id = static_cast<int>(cells.size()),
                         .w = CellLength(picture.bitmap.width),
                         .h = CellLength(picture.bitmap.height)});
    }

    std::vector<Page> pages;
    // Ends only if each round places at least one cell, so no picture may be longer than
    // LongestPicture, the limit that LoadPictures passes on.
    while (!cells.empty()) {
        constexpr int Side = LargestPage / Grid;
        std::array<stbrp_node, Side> nodes;
        stbrp_context packer;
        // As many nodes as the page is cells wide, which lets the packer work without coarsening
        // widths.
        stbrp_init_target(&packer, Side, Side, nodes.data(), nodes.size());
        stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

        Page& page = pages.emplace_back();
        for (const stbrp_rect& cell : cells) {
            if (!cell.was_packed)
                continue;
            page.placements.push_back({&pictures[cell.id], cell.x * Grid + Gutter, cell.y * Grid + Gutter});
            // The page grows only as far as its cells reach, instead of taking the full side.
            page.width = std::max(page.width, (cell.x + cell.w) * Grid);
            page.height = std::max(page.height, (cell.y + cell.h) * Grid);
        }
        page.width = WithoutPowerOfTwo(page.width);
        page.height = WithoutPowerOfTwo(page.height);
        std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
    }
    return pages;
}

void WritePage(const Page& page, const std::filesystem::path& file) {
    Bitmap bitmap(page.width, page.height);
    for (const Placement& placement : page.placements)
        Paste(placement, bitmap);

    std::ofstream stream(file, std::ios::binary);
    // The levels follow each other with no header, so a reader has to work out where each begins
    // from the page's width and height.
    for (int level = 0; level < LevelCount; ++level) {
        if (level > 0)
            bitmap = Halved(bitmap);
        stream.write(reinterpret_cast<const char*>(bitmap.texels.data()), bitmap.ByteCount());
    }
    // Flushing first brings out errors that buffering would hide.
    if (!stream.flush())
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace pindra::atlas
