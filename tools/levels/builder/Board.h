#pragma once

// The builder works in four steps. A recipe's motifs are stacked into a `Board` and drilled; a route is chosen on
// which the screws can surely be taken out; colours, heads and mechanics are dealt so that the route wins; and the
// game itself plays the result, to prove the solution and to measure how hard it is.

#include "levels/builder/Motifs.h"
#include "levels/builder/Plan.h"

namespace pindra::levels {

// Plates and the places of their screws, all in board coordinates. The screws have no colours yet.
struct Board {
    struct Plate {
        std::size_t number = 0; // In the order of drawing.
        int layer = 1;
        Color tint;
        Outline outline;

        // Plates of one figure are drilled alike.
        const Figure* figure = nullptr;
        glm::mat3 placement;
    };

    struct Hole {
        int plate = 0;
        Vec2 at;
    };

    std::vector<Plate> plates; // From the lowest layer up.
    std::vector<Hole> holes;   // By plate, as the level file numbers them.

    int LayerOf(int hole) const { return plates[holes[hole].plate].layer; }

    // How far the point is from the nearest plate above that layer; negative beneath one.
    float Clearance(Vec2 point, int layer) const;
};

// Each plate lies on the lowest layer that is above all it overlaps. The board refers to the motifs.
Board StackPlates(const Recipe& recipe, const Motifs& motifs);

// Gives every plate a hole or two, and then the roomiest ones more, until there are about `count` or no more fit.
void DrillHoles(Board& board, int count);

} // namespace pindra::levels
