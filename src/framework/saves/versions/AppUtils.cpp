/*
 * Compares dotted version texts number by number. Parsing keeps a part that is not a number as an
 * empty entry, so a comparison gives up only if it reaches such a part before the order is
 * settled.
 */
#include "framework/saves/versions/AppUtils.h"

#include "framework/logging/VosselLog.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace pindra::framework::AppUtils {
namespace {

std::vector<std::optional<int>> Numbers(std::string_view version) {
    std::vector<std::optional<int>> numbers;
    for (std::size_t start = 0, dot = 0; dot != std::string_view::npos; start = dot + 1) {
        // For the last part `dot` is npos, and `substr` cuts the oversized count at the end of the
        // text.
        dot = version.find('.', start);
        std::istringstream part{std::string(version.substr(start, dot - start))};
        int number = 0;
        // Spaces around a number are accepted, but "7b", an empty part or a number too large for
        // an int gives an empty entry.
        numbers.push_back(part >> number && (part >> std::ws).eof() ? std::optional(number) : std::nullopt);
    }
    return numbers;
}

} // namespace

std::optional<int> TryCompareVersions(std::string_view version1, std::string_view version2) {
    const auto first = Numbers(version1), second = Numbers(version2);
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        // "1.x" against "1.0" gives nothing, while "2.x" against "1.0" gives 1, since the first
        // numbers already differ.
        if (!first[i] || !second[i])
            return std::nullopt;
        if (first[i] != second[i])
            return first[i] < second[i] ? -1 : 1;
    }
    return (first.size() > second.size()) - (first.size() < second.size());
}

int CompareVersions(std::string_view version1, std::string_view version2) {
    const std::optional<int> order = TryCompareVersions(version1, version2);
    if (!order)
        VosselLog::LogError("int.TryParse Error", DebugColor::Red);
    return order.value_or(-2);
}

bool IsVersionPlayable(std::array<int, 3> needed, std::array<int, 3> app) {
    return std::ranges::equal(app, needed, std::greater_equal());
}

} // namespace pindra::framework::AppUtils
