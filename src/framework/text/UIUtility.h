#pragma once

#include "engine/assets/Localization.h"
#include "engine/core/DateTime.h"
#include "framework/Basics.h"

#include <string>
#include <string_view>

namespace pindra::framework {

// The suffixes that follow a number of days, hours or minutes. They bring their own spacing.
struct UILocalizationConfig {
    LocalizedString LocalizedStringDays{"time.days"};
    LocalizedString LocalizedStringHours{"time.hours"};
    LocalizedString LocalizedStringMinutes{"time.minutes"};
};

// A negative span reads as zero.
namespace UIUtility {

// A countdown in its two largest units: "1d 5h", "2h 15m" or "04:07".
std::string GetTimerText(TimeSpan span, const UILocalizationConfig& suffixes = {});
std::string GetTimerText(TimeSpan span, std::string_view days, std::string_view hours, std::string_view minutes);

// Those of days, hours and minutes that are not zero: "1d 5m". Empty under a minute.
std::string GetDurationTextInStore(TimeSpan span, const UILocalizationConfig& suffixes = {});
std::string GetDurationTextInStore(TimeSpan span, std::string_view days, std::string_view hours,
                                   std::string_view minutes);

} // namespace UIUtility
} // namespace pindra::framework
