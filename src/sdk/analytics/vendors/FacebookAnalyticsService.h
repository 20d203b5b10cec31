#pragma once

#include "sdk/analytics/IAnalytics.h"

#include <limits>

namespace pindra::sdk {

// Only started, with limited data use. It takes no events.
class FacebookAnalyticsService final : public IAnalytics {
public:
    std::string_view ServiceName() const override { return "Facebook"; }
    int Priority() const override { return std::numeric_limits<int>::max(); }
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;

    static void SetFBAdvertiserTracking(bool isEnabled);

private:
    void OnInitComplete(bool isTrackingEnabled);
};

} // namespace pindra::sdk
