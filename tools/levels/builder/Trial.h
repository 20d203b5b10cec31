#pragma once

#include "playtest/Driver.h"

#include <filesystem>

namespace pindra::levels {

struct Tally {
    int plays = 0;
    int wins = 0;

    float Rate() const { return plays > 0 ? static_cast<float>(wins) / static_cast<float>(plays) : 0; }
};

// The real game with one level file in it. Only one can exist in a process at a time.
class Trial {
public:
    Trial(const std::filesystem::path& levelFile, std::uint64_t seed, glm::ivec2 screen = Host::DefaultSize);

    bool IsWonBySolution();

    // Adds the games of the plain player, who taps a screw that fits the box when one is free, and else any free one.
    void PlayPlainly(int plays, Tally& tally);

private:
    bool IsWonPlainly();

    playtest::Driver _driver;
};

} // namespace pindra::levels
