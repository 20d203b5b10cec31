/*
 * Writes time spans as short labels, as a countdown or as a duration for the store. The overloads
 * with a config fetch the localized suffixes, leave the formatting to the overloads with plain
 * texts and trim the result.
 */
#include "framework/text/UIUtility.h"

#include "framework/time/DurationParts.h"

#include <fmt/format.h>

namespace pindra::framework::UIUtility {

namespace {

// The localized suffixes carry their own spacing ("d ", "h "); none of it is left at the end of a label, which would
// then sit off its centre.
std::string WithoutTrailingSpace(std::string text) {
    // In a text that is empty or all spaces nothing is found, and npos + 1 wraps to 0, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

std::string GetTimerText(TimeSpan span, const UILocalizationConfig& suffixes) {
    // Bound by position, so the config must keep its members in the order days, hours, minutes.
    const auto& [days, hours, minutes] = suffixes;
    return WithoutTrailingSpace(GetTimerText(span, days.Text(), hours.Text(), minutes.Text()));
}

std::string GetTimerText(TimeSpan span, std::string_view days, std::string_view hours, std::string_view minutes) {
    const auto parts = DurationParts::Of(span);
    // The second unit is shown even at zero, and smaller ones are dropped: 1 day and 20 minutes
    // reads "1d 0h".
    if (parts.days > 0)
        return fmt::format("{}{}{}{}", parts.days, days, parts.hours, hours);
    if (parts.hours > 0)
        return fmt::format("{}{}{}{}", parts.hours, hours, parts.minutes, minutes);
    return fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
}

std::string GetDurationTextInStore(TimeSpan span, const UILocalizationConfig& suffixes) {
    const auto& [days, hours, minutes] = suffixes;
    return WithoutTrailingSpace(GetDurationTextInStore(span, days.Text(), hours.Text(), minutes.Text()));
}

std::string GetDurationTextInStore(TimeSpan span, std::string_view days, std::string_view hours,
                                   std::string_view minutes) {
    // A zero count takes its suffix with it: 2 hours and 40 seconds give "2h " alone, with the
    // space still to be trimmed.
    const auto unit = [](int count, std::string_view suffix) {
        return count > 0 ? fmt::format("{}{}", count, suffix) : std::string();
    };
    const auto parts = DurationParts::Of(span);
    return unit(parts.days, days) + unit(parts.hours, hours) + unit(parts.minutes, minutes);
}

} // namespace pindra::framework::UIUtility
