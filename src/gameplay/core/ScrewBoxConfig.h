#pragma once

#include "gameplay/core/PuzzleTypes.h"

#include <algorithm>
#include <vector>

namespace pindra::gameplay {

// Makes one slot of a box accept another head than the cross.
struct ScrewHoleModifier {
    int ArrayScrewPosition() const { return screwPosition - 1; }

    int screwPosition = 1; // From 1, left to right.
    ScrewType screwType = ScrewType::Cross;
};

// One box of a level's queue.
struct ScrewBoxConfig {
    int Size() const { return std::max(size, 1); }

    ColorType type = ColorType::None;
    int size = 0;
    std::vector<ScrewHoleModifier> modifiers; // Of two for one slot the later wins; one for no slot is ignored.
};

} // namespace pindra::gameplay
