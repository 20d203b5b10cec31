#pragma once

#include "engine/Engine.h"
#include "engine/host/CommandLine.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace pindra::scenes {

struct LaunchOptions {
    RunOptions run;
    std::optional<glm::ivec2> size;

    // Plays only the puzzle, with this level. Empty for the whole game.
    std::filesystem::path levelFile;

    // Opens this development scene in place of the game.
    std::string scene;

    // The options that the game and playtest share. They write to this object.
    std::vector<CommandLineOption> SharedOptions();
};

} // namespace pindra::scenes
