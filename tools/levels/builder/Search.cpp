/*
 * Deals levels from a recipe until one is won about as often as its difficulty asks. Table keeps
 * the board and one running stream of dice, so a rejected deal is followed by a new one. Measure
 * plays a draft, and its result steers the pressure of the next deal; IsProven has the game replay
 * the solution. BuildLevel writes the level file once a deal has passed both.
 */
#include "levels/builder/Search.h"

#include "engine/storage/Files.h"
#include "levels/builder/Dealer.h"
#include "levels/builder/LevelFile.h"

#include <fmt/format.h>

namespace pindra::levels {
namespace {

using economy::LevelDifficultyType;
using gameplay::LevelData;

constexpr int MostDeals = 40;
constexpr int PlaysInARound = 4;
// Must be a multiple of PlaysInARound: rounds of 4 reach exactly 28, which BuildLevel takes as the
// sign of a full trial.
constexpr int PlaysOfADeal = 28;

struct Aim {
    float winRate = 0;
    float tolerance = 0;
    float firstPressure = 0;
};

Aim AimOf(const Recipe& recipe) {
    if (recipe.lesson)
        return {.winRate = 0.97f, .tolerance = 0.05f, .firstPressure = 0.1f};
    switch (recipe.Difficulty()) {
    case LevelDifficultyType::Regular:
        return {.winRate = 0.77f, .tolerance = 0.13f, .firstPressure = 0.25f};
    case LevelDifficultyType::Hard:
        return {.winRate = 0.33f, .tolerance = 0.1f, .firstPressure = 0.45f};
    case LevelDifficultyType::VeryHard:
        return {.winRate = 0.09f, .tolerance = 0.06f, .firstPressure = 0.6f};
    }
}

// A recipe's board and its own stream of deals.
class Table {
public:
    // Keeps a reference to the recipe, which must outlive the table.
    Table(const Recipe& recipe, const Motifs& motifs)
        : _recipe(recipe), _board(StackPlates(recipe, motifs)), _dice(1000 * recipe.seed + recipe.number) {
        DrillHoles(_board, recipe.screws);
    }

    LevelData NextDeal(float pressure) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (std::optional<LevelData> level = Deal(_board, _recipe, pressure, _dice))
                return *level;
        }
        throw StartupError(fmt::format("{}: the board has no places for these mechanics", _recipe.place));
    }

private:
    const Recipe& _recipe;
    Board _board;
    RandomGenerator _dice;
};

// Gives up on a deal as soon as chance is unlikely to explain how far it is off.
Tally Measure(const std::filesystem::path& file, const Aim& aim) {
    Trial trial(file, /*seed*/ 1);
    Tally tally;
    while (tally.plays < PlaysOfADeal) {
        trial.PlayPlainly(PlaysInARound, tally);
        // The spread to expect between the rate so far and the rate after 28 games; it falls to
        // zero at the end, leaving the bare tolerance. For an aim of 0.77, four games give 0.19,
        // so the limit is 0.13 + 0.23 = 0.36: one win in four ends the trial, two let it go on.
        const float chance = std::sqrt(aim.winRate * (1 - aim.winRate) * (1.0f / tally.plays - 1.0f / PlaysOfADeal));
        if (std::abs(tally.Rate() - aim.winRate) > aim.tolerance + 1.2f * chance)
            break;
    }
    return tally;
}

bool IsProven(const std::filesystem::path& file) {
    return std::ranges::all_of(std::array{960, 1200}, [&](int height) {
        return Trial(file, /*seed*/ height, {540, height}).IsWonBySolution();
    });
}

} // namespace

void SketchLevel(const Recipe& recipe, const Motifs& motifs, const std::filesystem::path& file) {
    WriteLevelFile(file, Table(recipe, motifs).NextDeal(AimOf(recipe).firstPressure));
}

Tally BuildLevel(const Recipe& recipe, const Motifs& motifs, const std::filesystem::path& file) {
    const TemporaryFolder folder;
    const std::filesystem::path draft = folder.Path() / "draft.json";
    const Aim aim = AimOf(recipe);
    Table table(recipe, motifs);

    float pressure = aim.firstPressure;
    for (int deal = 0; deal < MostDeals; ++deal) {
        const LevelData level = table.NextDeal(pressure);
        WriteLevelFile(draft, level);
        const Tally tally = Measure(draft, aim);
        // Above zero the deal is too easy and the pressure rises: an excess of 0.2 adds 0.04 +
        // 0.05. The fixed part also moves on from a deal whose rate fitted but whose solution
        // failed.
        const float excess = tally.Rate() - aim.winRate;
        if (tally.plays == PlaysOfADeal && std::abs(excess) <= aim.tolerance && IsProven(draft)) {
            WriteLevelFile(file, level);
            return tally;
        }

        // Deals of one pressure differ widely, so each miss moves it only a little.
        pressure = Clamp01(pressure + std::copysign(0.04f, excess) + 0.25f * excess);
    }
    throw StartupError(fmt::format("{}: no deal is won about {:.0f}% of the time; the pressure came to {:.2f}",
                                   recipe.place, 100 * aim.winRate, pressure));
}

} // namespace pindra::levels
