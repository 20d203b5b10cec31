#pragma once

// The long proofs of reliability. Each mode prints what it measured, and throws at the first thing that does not hold.

#include <cstdint>
#include <filesystem>

namespace pindra::tools {

struct SoakOptions {
    std::filesystem::path playtest;
    std::int64_t seed = 1;
    std::int64_t actions = 200'000;
    std::int64_t runs = 100;
    std::int64_t kills = 200;
    std::int64_t levels = 300;
    std::int64_t baseline = 30;
};

// Random actions over many runs, each with its own seed, starting level and behaviour of the stand-ins. No run may
// crash, log an error that its situation does not explain, or let a count fall below zero, and from wherever it stops
// the player still reaches a level.
void SoakWithMonkey(const SoakOptions& options);

// Kills the game at random moments, half of them in play and half in purchases. Every next start works, and keeps each
// value that had been saved: the level reached, the meta currency, and the coins of each purchase, exactly once.
void SoakWithKills(const SoakOptions& options);

// Kills the game before each write of a win, of a win with the roulette, of leaving a level and of restarting it. The
// next start has all that the event earned or cost, or none of it, and no report of what it does not have.
void SoakWithWriteKills(const SoakOptions& options);

// Wins level after level in one run. Memory after the last stays within a tenth of memory after the baseline.
void SoakWithLevels(const SoakOptions& options);

} // namespace pindra::tools
