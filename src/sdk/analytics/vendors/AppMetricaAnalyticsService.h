#pragma once

#include "sdk/analytics/IAnalytics.h"

#include <limits>

namespace pindra::sdk {

// Gets every level, mediation and ad event. The game also sends its own events through this service.
class AppMetricaAnalyticsService final : public IAnalytics {
public:
    std::string_view ServiceName() const override { return "AppMetrica"; }
    int Priority() const override { return std::numeric_limits<int>::min(); }
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;
};

} // namespace pindra::sdk
