#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace pindra::utilities {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int Weight() const = 0;
};

namespace WeightExtensions {

// Picks from `IWeighted` items, or pointers to them, each with the chance of its share of all the weight. Throws
// `std::out_of_range` when the total is not above 0, and `std::overflow_error` when it does not fit 32 bits.
template <std::ranges::forward_range Items>
std::ranges::range_reference_t<Items> GetRandomWeight(Items& itemsWithWeight) {
    std::int64_t total = 0;
    for (const auto& item : itemsWithWeight)
        total += std::invoke(&IWeighted::Weight, item);
    if (!std::in_range<int>(total))
        throw std::overflow_error("the weights add up to too much");
    if (total <= 0)
        throw std::out_of_range("there is no weight to pick from");

    std::int64_t draw = Random::Range(0, static_cast<int>(total));
    auto winner = std::ranges::begin(itemsWithWeight);
    while ((draw -= std::invoke(&IWeighted::Weight, *winner)) >= 0)
        ++winner;
    return *winner;
}

} // namespace WeightExtensions
} // namespace pindra::utilities
