#pragma once

#include "atlas/Picture.h"
#include "engine/render/AtlasFormat.h"

#include <span>

namespace pindra::atlas {

// Around each picture its edge is repeated this far, so that filtering never reaches a neighbour.
inline constexpr int Gutter = engine::AtlasFormat::Grid / 2;
inline constexpr int LongestPicture = engine::AtlasFormat::LargestPage - 2 * Gutter;

struct Placement {
    const Picture* picture;
    int x; // Of its top left texel.
    int y;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<Placement> placements;
};

// Onto as few pages as it takes, each no larger than it has to be.
std::vector<Page> Pack(std::span<const Picture> pictures);

// Throws `std::runtime_error`.
void WritePage(const Page& page, const std::filesystem::path& file);

} // namespace pindra::atlas
