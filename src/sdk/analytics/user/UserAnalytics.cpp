/*
 * Sends the user events that need no vendor's own code: the start of the program, the return to it
 * with the time away, and conversion data. The time away is measured from a moment noted in
 * SendAppBackground and used up in SendAppForeground.
 */
#include "sdk/analytics/user/UserAnalytics.h"

#include "engine/core/WallClock.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

void AbstractUserAnalytics::SendUserInfo(const IUserAnalyticsInfo&, const EventProperties& data) {
    _analytics.SendEvent("application_start", data);
}

void AbstractUserAnalytics::SendAppBackground() {
    _backgroundTimestamp = WallClock::Now();
}

void AbstractUserAnalytics::SendAppForeground() {
    // Taking the moment also clears it, so one absence is reported once. A return with no absence
    // noted before it, as at the first launch, sends nothing.
    const std::optional<DateTime> leftAt = std::exchange(_backgroundTimestamp, std::nullopt);
    if (!leftAt)
        return;

    // The player may have gone to set the clock back.
    const Seconds away = std::max<Seconds>(WallClock::Now() - *leftAt, 0s);
    // Rounded to two decimals: 12.3456 s goes out as 12.35.
    _analytics.SendEvent("app_fg", {{"time_in_bg", CSharpUtility::RoundToDecimal(away.count(), 2)}});
}

void AnalyticsConversion::SendConversion(std::string_view serviceName, const EventProperties& data) {
    EventProperties properties{{"_service", serviceName}};
    properties.AddAll(data);
    _analytics.SendEvent("conversion_info", properties);
}

} // namespace pindra::sdk
