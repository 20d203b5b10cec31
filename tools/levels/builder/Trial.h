#pragma once

#include "playtest/Driver.h"

#include <filesystem>
#include <vector>

namespace pindra::levels {

struct Tally {
    int plays = 0;
    int wins = 0;

    // When rest is watched: the taps that set a plate moving on its screws, those after which one still moved 0.5, 1
    // and 2 s later, and those after which the puzzle never settled.
    int swingingTaps = 0;
    std::vector<int> movingAfter = std::vector<int>(3);
    int unsettledTaps = 0;

    float Rate() const { return plays > 0 ? static_cast<float>(wins) / static_cast<float>(plays) : 0; }
};

// The real game with one level file in it. Only one can exist in a process at a time.
class Trial {
public:
    Trial(const std::filesystem::path& levelFile, std::uint64_t seed, glm::ivec2 screen = Host::DefaultSize);

    bool IsWonBySolution();

    // Adds the games of the plain player, who taps a screw that fits the box when one is free, and else any free one.
    // Watching rest takes longer, and changes the games: the plain player waits 2 s after each tap.
    void PlayPlainly(int plays, Tally& tally, bool isWatchingRest = false);

private:
    bool IsWonPlainly(Tally* rest);
    void WatchRest(Tally& rest);

    playtest::Driver _driver;
};

} // namespace pindra::levels
