#pragma once

#include "engine/core/Basics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pindra::engine {

// For counts, which stop at the ends of their range instead of wrapping round.

constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int count, std::int64_t amount) {
    constexpr std::int64_t Widest = std::numeric_limits<std::uint32_t>::max();
    return Saturate(count + std::clamp(amount, -Widest, Widest));
}

// Never below 0.
constexpr int SubtractToZero(int count, unsigned amount) {
    return std::max(Saturate(std::int64_t{count} - amount), 0);
}

} // namespace pindra::engine
