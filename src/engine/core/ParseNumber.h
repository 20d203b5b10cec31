/*
 * Accepts a text only when the parse succeeds and uses it up to the last character, so "12x", "
 * 12" and an empty text give nothing, and neither do "inf" and "nan".
 */
#pragma once

#include "engine/core/Basics.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace pindra::engine {

// The whole text as a finite number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
    return isNumber ? std::optional(value) : std::nullopt;
}

} // namespace pindra::engine
