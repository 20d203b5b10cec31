#pragma once

// What the atlas packer writes into the build folder and the game reads: an index in JSON, and a file for each page.
// A page is raw RGBA, multiplied by alpha, row by row from the top, followed by its ever halved copies. Nothing has to
// be decoded, and a small screen never reads the largest copy.

#include <cstddef>
#include <string>

namespace pindra::engine::AtlasFormat {

inline constexpr char IndexFile[] = "index.json";
inline constexpr int CanvasWidth = 1080;
inline constexpr int LargestPage = 2048;
inline constexpr int LevelCount = 4;
inline constexpr int BytesPerTexel = 4;

// Pictures lie in cells on this grid, so that no texel of any copy mixes two of them.
inline constexpr int Grid = 1 << (LevelCount - 1);

inline std::string PageFile(std::size_t page) {
    return "page" + std::to_string(page) + ".rgba";
}

constexpr std::size_t LevelBytes(int pageWidth, int pageHeight, int level) {
    return static_cast<std::size_t>(pageWidth >> level) * (pageHeight >> level) * BytesPerTexel;
}

} // namespace pindra::engine::AtlasFormat
