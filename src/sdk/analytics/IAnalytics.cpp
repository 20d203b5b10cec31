/*
 * Writes one line to the SDK's log for an event, with the properties as JSON or empty text.
 */
#include "sdk/analytics/IAnalytics.h"

#include "sdk/Vossel.h"

namespace pindra::sdk {

void IAnalytics::LogEvent(std::string_view eventName, const EventProperties& properties) const {
    // The level is tested first, so no JSON is built when the logger is set above Info.
    if (ILogger& logger = Vossel::Logger(); logger.Level() <= LogLevel::Info)
        logger.LogEventText(ServiceName(), eventName, properties.IsEmpty() ? "" : ToJson(properties));
}

} // namespace pindra::sdk
