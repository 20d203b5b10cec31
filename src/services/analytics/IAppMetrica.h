/*
 * Lets the game report events to AppMetrica in two steps, first queuing them with `ReportEvent`
 * and then passing them on with `SendEventsBuffer`.
 */
#pragma once

#include "services/OutsideService.h"

#include <string>
#include <string_view>

namespace pindra::services {

struct AppMetricaConfig {
    std::string apiKey;
    bool logs = false;
};

class IAppMetrica : public OutsideService<IAppMetrica> {
public:
    static std::unique_ptr<IAppMetrica> CreateStandIn();

    virtual void Activate(const AppMetricaConfig& config) = 0;

    // Events wait in a buffer until it is sent.
    virtual void ReportEvent(std::string_view name) = 0;
    virtual void ReportEvent(std::string_view name, std::string_view propertiesJson) = 0;
    virtual void SendEventsBuffer() = 0;
};

} // namespace pindra::services
