#pragma once

#include "engine/core/Random.h"
#include "framework/logging/VosselLog.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace pindra::utilities {

namespace detail {

[[noreturn]] inline void FailToPick(const char* message) {
    VosselLog::LogError(message);
    throw std::out_of_range(message);
}

} // namespace detail

// For any sequence that can be walked more than once.
namespace EnumerableExtensions {

inline constexpr auto& ForEach = std::ranges::for_each;

// Logs an error and throws `std::out_of_range` for an empty sequence, and for one that shrinks once it is counted.
template <std::ranges::forward_range Source>
std::ranges::range_value_t<Source> GetRandomElement(Source&& source) {
    const auto count = static_cast<int>(std::ranges::distance(source));
    if (count == 0)
        detail::FailToPick("Couldn't get random element. Source IEnumerable is empty.");
    int toSkip = Random::Range(0, count);
    for (auto&& item : source) {
        if (toSkip-- == 0)
            return item;
    }
    detail::FailToPick("Couldn't get random element. Reason = unknown.");
}

bool ContainsAllItems(const std::ranges::forward_range auto& source, const std::ranges::range auto& target) {
    return std::ranges::all_of(
        target, [&](const auto& item) { return std::ranges::find(source, item) != std::ranges::end(source); });
}

bool ContainsAnyItems(const std::ranges::forward_range auto& source, const std::ranges::range auto& target) {
    return std::ranges::find_first_of(target, source) != std::ranges::end(target);
}

} // namespace EnumerableExtensions
} // namespace pindra::utilities
