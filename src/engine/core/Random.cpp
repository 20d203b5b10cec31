/*
 * Moves a 64-bit state on by a fixed step and scrambles a copy of it for each number; floats and
 * ranges are derived from that. The functions in `Random` share one generator per run, so a draw
 * by one caller shifts what the next one gets.
 */
#include "engine/core/Random.h"

#include "engine/core/RunLocal.h"

namespace pindra::engine {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int RandomGenerator::Range(int min, int max) {
    // Draws nothing, so the stream does not move.
    if (max <= min)
        return min;
    // Widened first, since the difference of two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

namespace Random {
namespace {

RunLocal<RandomGenerator> generator;

} // namespace

void Seed(std::uint64_t seed) {
    *generator = RandomGenerator(seed);
}

std::uint64_t Next() {
    return generator->Next();
}

float Value() {
    return generator->Value();
}

int Range(int min, int max) {
    return generator->Range(min, max);
}

float Range(float min, float max) {
    return generator->Range(min, max);
}

} // namespace Random
} // namespace pindra::engine
