#pragma once

#include "framework/Basics.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace pindra::framework {

// Neither depends on a culture; only the letters A to Z have a case.
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

namespace StringUtility {

// Two missing strings are equal. For ids that cannot be missing, `==` is the ordinal comparison.
inline bool Equals(std::optional<std::string_view> a, std::optional<std::string_view> b,
                   StringComparison comparison = StringComparison::Ordinal) {
    if (!a || !b || comparison == StringComparison::Ordinal)
        return a == b;
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(*a, *b, {}, lower, lower);
}

} // namespace StringUtility
} // namespace pindra::framework
