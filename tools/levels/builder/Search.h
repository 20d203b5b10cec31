#pragma once

#include "levels/builder/Board.h"
#include "levels/builder/Trial.h"

namespace pindra::levels {

// Both write the recipe's level to the file, and give the same level every time.

// Any deal, unplayed: enough to look at the board.
void SketchLevel(const Recipe& recipe, const Motifs& motifs, const std::filesystem::path& file);

// Deals with more or less pressure until the plain player wins about as often as the level's difficulty asks, and the
// game has confirmed the solution. Gives that player's games, which flatter the deal since it was chosen by them.
Tally BuildLevel(const Recipe& recipe, const Motifs& motifs, const std::filesystem::path& file);

} // namespace pindra::levels
