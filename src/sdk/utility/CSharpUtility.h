#pragma once

#include "engine/core/EnumNames.h"

#include <map>
#include <ranges>
#include <string>
#include <unordered_map>
#include <vector>

namespace pindra::sdk {

// An enumerator's name, or its number when it has none.
template <DescribedEnum E>
std::string NameOf(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

// Empty, or only white space.
inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

namespace CSharpUtility {

// A tie goes to the even digit.
float RoundToDecimal(double value, int decimals);

// With a point and exactly that many decimals, in every culture.
std::string ToStringInvariant(float value, int decimals = 2, bool round = true);

template <class Map, class Addition>
Map& Add(Map& destination, const Addition& addition, bool overwrite = false) {
    for (const auto& [key, value] : addition) {
        if (overwrite)
            destination.insert_or_assign(key, value);
        else
            destination.try_emplace(key, value);
    }
    return destination;
}

// The constants of a class that lists them with `BOOST_DESCRIBE_STRUCT`.
template <class T, class Class>
std::vector<T> GetAllConstants() {
    using namespace boost::describe;
    std::vector<T> values;
    boost::mp11::mp_for_each<describe_members<Class, mod_public | mod_static>>(
        [&](auto constant) { values.emplace_back(*constant.pointer); });
    return values;
}

template <std::ranges::common_range Pairs>
auto ToDictionary(const Pairs& pairs) {
    return std::unordered_map(pairs.begin(), pairs.end());
}

template <std::ranges::common_range Pairs, class Comparer = std::less<>>
auto ToSortedDictionary(const Pairs& pairs, Comparer comparer = {}) {
    return std::map(pairs.begin(), pairs.end(), comparer);
}

} // namespace CSharpUtility
} // namespace pindra::sdk
