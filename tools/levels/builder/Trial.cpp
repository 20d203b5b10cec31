#include "levels/builder/Trial.h"

#include "gameplay/board/Hole.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/toolbox/BoxController.h"
#include "playtest/Puzzle.h"

namespace pindra::levels {
namespace {

using namespace gameplay;
namespace Puzzle = playtest::Puzzle;

// Less the screws that the game has just refused.
std::vector<int> PlainChoices(const std::vector<int>& refused) {
    const Box& box = BoxController::Instance()->TargetBox();
    std::vector<int> free, fitting;
    for (const int number : Puzzle::FreeScrews()) {
        const Hole& hole = *Puzzle::Level()->Holes()[number];
        if (std::ranges::count(refused, number) > 0)
            continue;
        free.push_back(number);
        if (hole.ScrewColor() == box.ScrewColor() && box.TryGetEmptySlotOfType(hole.ScrewHeadType()))
            fitting.push_back(number);
    }
    return fitting.empty() ? free : fitting;
}

} // namespace

Trial::Trial(const std::filesystem::path& levelFile, std::uint64_t seed, glm::ivec2 screen)
    : _driver({.run = {.seed = seed}, .size = screen, .levelFile = levelFile}) {}

bool Trial::IsWonBySolution() {
    Puzzle::Restart(_driver);
    return Puzzle::Play(_driver, Puzzle::Level()->Solution());
}

void Trial::PlayPlainly(int plays, Tally& tally) {
    for (; plays > 0; --plays) {
        ++tally.plays;
        tally.wins += IsWonPlainly();
    }
}

bool Trial::IsWonPlainly() {
    Puzzle::Restart(_driver);
    for (std::vector<int> refused; !Puzzle::Result();) {
        const std::vector<int> choices = PlainChoices(refused);
        if (choices.empty())
            return false;

        const int hole = choices[_driver.Dice().Range(0, static_cast<int>(choices.size()))];
        const std::size_t screwsBefore = Puzzle::Screws().size();
        Puzzle::TapScrew(_driver, hole);
        Puzzle::Settle(_driver);
        if (Puzzle::Screws().size() == screwsBefore)
            refused.push_back(hole);
        else
            refused.clear();
    }
    return Puzzle::Result() == Puzzle::Win;
}

} // namespace pindra::levels
