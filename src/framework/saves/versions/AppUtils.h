#pragma once

#include "framework/Basics.h"

#include <array>
#include <optional>
#include <string_view>

namespace pindra::framework::AppUtils {

// -1, 0 or 1, comparing the numbers between the dots; with those equal, the longer is the later ("1.0" < "1.0.0").
// Nothing when a number that is needed is not one.
std::optional<int> TryCompareVersions(std::string_view version1, std::string_view version2);

// The same, but logs an error and gives -2 instead of nothing.
int CompareVersions(std::string_view version1, std::string_view version2);

// Each of the three numbers is compared by itself, so 2.0.0 does not satisfy 1.5.0.
bool IsVersionPlayable(std::array<int, 3> needed, std::array<int, 3> app);

} // namespace pindra::framework::AppUtils
