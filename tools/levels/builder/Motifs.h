#pragma once

#include "engine/core/Color.h"
#include "levels/builder/Line.h"
#include "levels/builder/Outlines.h"

#include <map>

namespace pindra::levels {

// One line of a motif: a shape that is laid down once, or as several like plates.
struct Figure {
    std::string place; // For complaints.
    Outline outline;
    std::vector<glm::mat3> copies;  // Each takes the outline to the board.
    std::vector<std::string> tints; // The copies take them in turn.
    std::optional<int> screws;      // At most, on each copy.
};

// The drawings of tools/levels/motifs. A motif lists its figures from the back to the front.
struct Motifs {
    std::map<std::string, std::vector<Figure>> figures;
    std::map<std::string, Color> tints;

    static Motifs Read(const std::filesystem::path& folder);
};

} // namespace pindra::levels
