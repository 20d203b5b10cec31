#pragma once

#include "engine/core/Random.h"
#include "framework/logging/VosselLog.h"

#include <algorithm>
#include <functional>
#include <ranges>

// For vectors, deques and arrays. Asking an empty one for an item throws `std::out_of_range`.
namespace pindra::utilities::ListExtensions {

template <class List>
using Item = std::ranges::range_reference_t<List>;

// By index, so the action may add items or remove them. An empty action is not called.
template <std::ranges::random_access_range List>
void For(List& source, const std::function<void(Item<List>, int)>& action) {
    for (int index = 0; action && index < std::ssize(source); ++index)
        action(source[index], index);
}

template <std::ranges::random_access_range List>
void ForEach(List& source, const std::function<void(Item<List>)>& action) {
    if (action)
        For(source, [&](Item<List> item, int) { action(item); });
}

template <std::ranges::random_access_range List>
Item<List> RandomElement(List& source) {
    return source.at(Random::Range(0, static_cast<int>(source.size())));
}

template <std::ranges::random_access_range List>
Item<List> GetFirst(List& source) {
    return source.at(0);
}

template <std::ranges::random_access_range List>
Item<List> GetLast(List& source) {
    return source.at(source.size() - 1);
}

// An empty list gives a warning and the default value instead.
template <std::ranges::random_access_range List>
typename List::value_type GetRandomAndRemove(List& source) {
    if (source.empty()) {
        VosselLog::LogWarning("Trying to get random from empty collection!");
        return {};
    }
    const auto place = source.begin() + Random::Range(0, static_cast<int>(source.size()));
    typename List::value_type item = std::move(*place);
    source.erase(place);
    return item;
}

// Unlike `std::shuffle`, it gives the same order for a seed with every standard library.
void Shuffle(std::ranges::random_access_range auto& source) {
    const auto count = static_cast<int>(std::ranges::size(source));
    for (int i = 0; i < count - 1; ++i)
        std::ranges::iter_swap(std::ranges::begin(source) + i, std::ranges::begin(source) + Random::Range(i, count));
}

} // namespace pindra::utilities::ListExtensions
