#include "services/remote_config/ConfigValue.h"

#include <boost/algorithm/string/case_conv.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>

namespace pindra::services {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

} // namespace

bool ConfigValue::BooleanValue() const {
    constexpr std::array<std::string_view, 6> Truths{"1", "true", "t", "yes", "y", "on"};
    return std::ranges::find(Truths, boost::to_lower_copy(_text)) != Truths.end();
}

double ConfigValue::DoubleValue() const {
    const double value = Parse<double>(_text).value_or(0);
    return std::isfinite(value) ? value : 0;
}

std::int64_t ConfigValue::LongValue() const {
    if (const auto whole = Parse<std::int64_t>(_text))
        return *whole;
    const double value = DoubleValue();
    return std::abs(value) < 0x1p63 ? static_cast<std::int64_t>(value) : 0;
}

std::vector<std::byte> ConfigValue::ByteArrayValue() const {
    const auto bytes = std::as_bytes(std::span(_text));
    return {bytes.begin(), bytes.end()};
}

} // namespace pindra::services
