/*
 * Holds reported events in memory and writes them to the analytics journal when the buffer is
 * sent. Until `SendEventsBuffer` is called, nothing reaches the disk.
 */
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/IAppMetrica.h"

#include <nlohmann/json.hpp>

namespace pindra::services {
namespace {

class AppMetricaStandIn final : public IAppMetrica {
public:
    void Activate(const AppMetricaConfig&) override {}

    void ReportEvent(std::string_view name) override { _buffer.emplace_back(name, Json::object()); }

    void ReportEvent(std::string_view name, std::string_view propertiesJson) override {
        _buffer.emplace_back(name, ParseJson(propertiesJson, name));
    }

    void SendEventsBuffer() override {
        // The buffer is emptied before the first event is written, so a second call does not
        // record the same events again.
        for (const auto& [name, properties] : std::exchange(_buffer, {}))
            AnalyticsJournal::Record("AppMetrica", name, properties);
    }

private:
    std::vector<std::pair<std::string, Json>> _buffer;
};

} // namespace

std::unique_ptr<IAppMetrica> IAppMetrica::CreateStandIn() {
    return std::make_unique<AppMetricaStandIn>();
}

} // namespace pindra::services
