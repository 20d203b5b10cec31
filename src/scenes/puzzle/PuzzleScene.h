#pragma once

#include "gameplay/levels/LevelsSetup.h"

#include <filesystem>

namespace pindra::scenes {

// Those of config/levels.json. A set none of whose levels loads throws `DataError` too.
gameplay::LevelSets ReadLevelSets();

// Nothing but this level. Throws `DataError`.
gameplay::LevelSets SingleLevelSets(const std::filesystem::path& levelFile);

// The whole puzzle, for an unscaled object at the origin. It draws nothing until a level is asked for over the message
// bus, and leaves the room of `StageLayout` free for the game screen.
void BuildPuzzle(SceneObject& root, gameplay::LevelSets levels);

// Lets the player feel the board. For a scene that has a haptics service.
void AddBoardHaptics(SceneObject& root);

// Loads a scene with nothing but the puzzle and this level. Throws `DataError`.
void StartSingleLevel(const std::filesystem::path& levelFile);

} // namespace pindra::scenes
