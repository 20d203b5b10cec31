/*
 * Parses the JSON text of each event and passes it to the analytics journal. All the overloads
 * meet in the private `Record`, and the instance name and the session flag are dropped on the way.
 */
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/ITelvioPlatform.h"

#include <nlohmann/json.hpp>

namespace pindra::services {
namespace {

// Records events and A/B properties. The settings of the library make no difference to it.
class TelvioStandIn final : public TelvioDummy {
public:
    // An event without properties is given an empty object, so its journal line has the same shape
    // as the others.
    void LogEvent(std::string_view, std::string_view event) override { Record(event, "{}"); }

    void LogEvent(std::string_view, std::string_view event, std::string_view propertiesJson) override {
        Record(event, propertiesJson);
    }

    void LogEvent(std::string_view, std::string_view event, std::string_view propertiesJson, bool) override {
        Record(event, propertiesJson);
    }

    // The properties are recorded like an event and not kept, so the inherited `ClearAbProperties`
    // has nothing to clear.
    void SetAbProperties(std::string_view, std::string_view event, std::string_view propertiesJson) override {
        Record(event, propertiesJson);
    }

private:
    static void Record(std::string_view event, std::string_view propertiesJson) {
        AnalyticsJournal::Record("Telvio", event, ParseJson(propertiesJson, event));
    }
};

} // namespace

std::unique_ptr<ITelvioPlatform> ITelvioPlatform::CreateStandIn() {
    return std::make_unique<TelvioStandIn>();
}

} // namespace pindra::services
