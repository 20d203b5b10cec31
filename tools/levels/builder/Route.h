#pragma once

// An order in which a board's screws can be taken out whichever way its plates swing and wherever they come to rest.
// It knows no physics, only bounds: a hanging plate may be anywhere within its reach, and a loose one that may have
// landed on another may be anywhere at all, until its whole layer is loose.

#include "engine/core/Random.h"
#include "levels/builder/Board.h"

#include <array>

namespace pindra::levels {

using Rope = std::array<int, 2>;

struct Route {
    // How many moves are made before a screw's own while it is uncovered: these count for its shutter, ice or bomb.
    struct Exposure {
        int least = 0;
        int most = 0;
    };

    std::vector<std::vector<int>> moves; // The hole to tap, and the one that a rope ties to it.
    std::vector<Exposure> exposures;     // By hole.
};

// The holes of each rope must be on one layer.
Route FindRoute(const Board& board, const std::vector<Rope>& ropes, RandomGenerator& dice);

} // namespace pindra::levels
