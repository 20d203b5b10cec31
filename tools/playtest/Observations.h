#pragma once

// What the commands can see of the running game, beyond the engine's `Inspection`.

#include "engine/assets/JsonField.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace pindra::playtest {

std::optional<std::string> CurrentScreen();

// The topmost is last.
std::vector<std::string> OpenPopups();

// Null without a level.
Json PuzzleState();

// Where the screws still on the board are, in `Screen` pixels.
std::vector<Vec2> ScrewPoints();

} // namespace pindra::playtest
