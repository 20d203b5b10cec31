#pragma once

// Where a bomb's badge sits beside its screw. It stands on one of the screw's shoulders, its fuse pointing away, and
// takes the first of them from which neither the ball nor the fuse lies over the face of another screw of its layer or
// one below: drawn over one, it would make that screw look covered while it is free. The game and the level builder
// both ask here.

#include "engine/core/Math.h"

#include <span>

namespace pindra::gameplay {

struct BombBadgeSpot {
    Vec2 at;     // The middle of the ball, in the screw's units from its centre.
    Vec2 facing; // (1, 1) for the picture as it is drawn, with its fuse up and to the right; -1 mirrors an axis.
    bool operator==(const BombBadgeSpot&) const = default;
};

// How far the badge at that spot reaches over the face of a screw at `other`, in the screw's units; 0 when it is clear.
float BombBadgeOverlap(const BombBadgeSpot& spot, Vec2 other);

// The first clear spot, else the one that covers the others least. `others` are the other screws, as for the above.
BombBadgeSpot ChooseBombBadgeSpot(std::span<const Vec2> others);

} // namespace pindra::gameplay
