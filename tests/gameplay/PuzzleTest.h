#pragma once

#include "engine/render/Drawable.h"
#include "framework/messages/MessageManager.h"
#include "game_support/GameTest.h"
#include "gameplay/flow/BoosterMessages.h"
#include "gameplay/flow/LevelMessages.h"
#include "playtest/Puzzle.h"

#include <map>
#include <span>

namespace pindra::tests {

namespace Puzzle = playtest::Puzzle;

// The puzzle alone, with a level of the test's own.
class PuzzleTest : public GameTest {
protected:
    // A letter is a screw or a slot: Red, Green, Blue or Yellow, with a cross head, or in lower case with a star.
    // Spaces part the boxes. Each screw has a small plate to itself, and up to 42 fit.
    static Json Level(std::string_view boxes, std::string_view screws, int emptySlots = 5);
    static Json& HoleOf(Json& level, int number) { return level["plates"][number]["holes"][0]; }

    void Load(const Json& level);

    // Settles after each.
    void Tap(std::initializer_list<int> holes);
    void UseBooster(std::string id);
    void KeepPlaying();

    // The holding slots in the same letters, with "." for an empty one.
    static std::string Holding();

    // What the picture shows of each screw: how many pixels of its head's coloured face the plates above it, and their
    // screws, change by more than a shadow would. From two pictures a layer, one of them without what lies above.
    std::map<int, int> CoveredFaces(std::span<const int> holes);

    // How many pixels of each screw's coloured face the given pictures change, from one picture with them and one
    // without. Only the screws that they change are named.
    std::map<int, int> FacesDrawnOverBy(std::span<Drawable* const> pictures);

    // "used BoosterHammer", "unused ...", "lock ...", "unlock ...", "win", "lose Bomb" and, when keep playing would
    // not let the player move, "lose Bomb for good", since the last call.
    std::vector<std::string> TakeMessages() { return std::exchange(_messages, {}); }

private:
    std::vector<std::string> _messages;
};

} // namespace pindra::tests
