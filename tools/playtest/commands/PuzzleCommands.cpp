#include "playtest/Command.h"
#include "playtest/Observations.h"

#include <nlohmann/json.hpp>

namespace pindra::playtest {

Json PuzzleState() {
    return nullptr;
}

std::vector<Vec2> ScrewPoints() {
    return {};
}

std::vector<Command> PuzzleCommands() {
    return {};
}

} // namespace pindra::playtest
