#pragma once

#include "engine/core/EnumNames.h"
#include "utilities/collections/EnumerableExtensions.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace pindra::utilities::EnumExtensions {

// One for each name, ascending by their numbers read as unsigned, so negative ones come last.
template <DescribedEnum E>
inline constexpr auto Values = [] {
    auto values = EnumValues<E>;
    std::ranges::sort(values, {}, [](E value) { return static_cast<std::make_unsigned_t<E>>(value); });
    return values;
}();

template <DescribedEnum E>
constexpr int EntriesCount() {
    return static_cast<int>(EnumValues<E>.size());
}

// Both wrap round. A value without a name is followed by the first, and preceded by the last.
template <DescribedEnum E>
constexpr E Next(E value) {
    const auto place = std::ranges::find(Values<E>, value);
    return Values<E>.end() - place > 1 ? place[1] : Values<E>.front();
}

template <DescribedEnum E>
constexpr E Prev(E value) {
    const auto place = std::ranges::find(Values<E>, value);
    return place == Values<E>.begin() ? Values<E>.back() : place[-1];
}

template <DescribedEnum E>
E RandomFrom() {
    return EnumerableExtensions::GetRandomElement(Values<E>);
}

// Fails as `GetRandomElement` does when no other value is left.
template <DescribedEnum E>
E RandomFromWithExclude(E excludeValue) {
    std::vector<E> others(Values<E>.begin(), Values<E>.end());
    std::erase(others, excludeValue);
    return EnumerableExtensions::GetRandomElement(others);
}

} // namespace pindra::utilities::EnumExtensions
