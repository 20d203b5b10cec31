#pragma once

#include "sdk/analytics/IAnalytics.h"

#include <limits>

namespace pindra::sdk {

// Counts revenue: that of purchases through its adapter, that of ads straight from the mediation. It takes no events.
class GameAnalyticsService final : public IAnalytics {
public:
    std::string_view ServiceName() const override { return "GameAnalytics"; }
    int Priority() const override { return std::numeric_limits<int>::max(); }
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;
};

} // namespace pindra::sdk
