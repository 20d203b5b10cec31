#pragma once

#include "engine/core/Basics.h"

#include <cstdint>

namespace pindra::engine {

// A small generator (SplitMix64) that gives the same numbers with every compiler and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();

    // From 0 up to, but not including, 1.
    float Value();

    // `max` is left out. An empty range gives `min`.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

// The run's own stream. Effects that draw many numbers seed a generator from it instead.
namespace Random {

void Seed(std::uint64_t seed);
std::uint64_t Next();
float Value();
int Range(int min, int max);
float Range(float min, float max);

} // namespace Random
} // namespace pindra::engine
