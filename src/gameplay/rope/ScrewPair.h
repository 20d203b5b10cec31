#pragma once

#include "gameplay/board/Hole.h"

namespace pindra::gameplay {

// Two holes whose screws a rope ties together.
struct ScrewPair {
    // By their places in the world; `screw1` is the left one when they are in line.
    Hole& ScrewLeft() const { return IsSwapped() ? *screw2 : *screw1; }
    Hole& ScrewRight() const { return IsSwapped() ? *screw1 : *screw2; }

    Ref<Hole> screw1;
    Ref<Hole> screw2;

private:
    bool IsSwapped() const { return screw2->Object().Position().x < screw1->Object().Position().x; }
};

} // namespace pindra::gameplay
