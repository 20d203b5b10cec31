#pragma once

#include "engine/core/Random.h"
#include "gameplay/levels/LevelData.h"
#include "levels/builder/Board.h"

namespace pindra::levels {

// Makes a level of the board, with a solution and with boxes that match its screws exactly. `pressure` runs from 0
// to 1: with more of it there are more colours, more screws must wait for later boxes, and bombs have shorter fuses.
// Nothing when this deal has no places for the mechanics that the recipe asks for.
std::optional<gameplay::LevelData> Deal(const Board& board, const Recipe& recipe, float pressure,
                                        RandomGenerator& dice);

} // namespace pindra::levels
