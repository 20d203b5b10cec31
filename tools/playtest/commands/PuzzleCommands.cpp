/*
 * Gives scripts the puzzle: commands that tap a screw, wait for rest or play the whole solution,
 * and the observations that other commands read. The commands are thin layers over `Puzzle`, whose
 * failures become the answer's error. `PuzzleState` and `ScrewPoints` check for a level first, so
 * that they can be asked at any time.
 */
#include "engine/core/EnumNames.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "playtest/Command.h"
#include "playtest/Observations.h"
#include "playtest/Puzzle.h"

#include <nlohmann/json.hpp>

namespace pindra::playtest {
namespace {

// Returns right after the tap's own frames, with the screw perhaps still in flight. A script that
// wants the outcome sends `settle` next.
void Screw(Driver& driver, const Arguments& arguments, Json&) {
    Puzzle::TapScrew(driver, arguments.WholeNumber(0));
}

void Settle(Driver& driver, const Arguments&, Json& answer) {
    answer["settled"] = Puzzle::Settle(driver);
}

void Solve(Driver& driver, const Arguments&, Json&) {
    // Lets a level that is still loading arrive before it is asked for.
    Puzzle::Settle(driver);
    if (!Puzzle::Level())
        Fail("no level is loaded");

    // A copy, as the win may unload the level.
    const std::vector<int> solution = Puzzle::Level()->Solution();
    if (solution.empty())
        Fail("the level has no solution");
    // Plays from the board as it stands, without a restart, so screws removed earlier can make a
    // good solution fail.
    if (!Puzzle::Play(driver, solution))
        Fail("the solution does not win: {}", Puzzle::Result().value_or("the level is still open"));
}

} // namespace

Json PuzzleState() {
    if (!Puzzle::Level())
        return nullptr;

    Json holding = Json::array();
    // An empty slot becomes null and is not left out, so that a position in the list still tells
    // which slot it is.
    for (const gameplay::ColorType color : Puzzle::Holding())
        holding.push_back(color == gameplay::ColorType::None ? Json() : Json(EnumName(color)));
    return {
        {"result", Puzzle::Result() ? Json(*Puzzle::Result()) : Json()},
        {"box", Puzzle::ClosedBoxCount()},
        {"holding", holding},
        {"screws", Puzzle::Screws()},
        {"loose", Puzzle::LoosePlateCount()},
    };
}

std::vector<Vec2> ScrewPoints() {
    std::vector<Vec2> points;
    // `Screws` would fail without a level. The monkey relies on getting an empty list here
    // instead.
    if (Puzzle::Level())
        std::ranges::transform(Puzzle::Screws(), std::back_inserter(points), Puzzle::ScreenPointOf);
    return points;
}

std::vector<Command> PuzzleCommands() {
    return {
        {"screw N", "taps the screen where hole N of the level is", Screw},
        {"settle",
         "runs until nothing in the puzzle moves or is pending, 30 s at most, and says whether it came to that",
         Settle},
        {"solve", "plays the level's solution, and fails unless that wins", Solve},
    };
}

} // namespace pindra::playtest
