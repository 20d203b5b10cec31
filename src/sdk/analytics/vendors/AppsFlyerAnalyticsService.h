#pragma once

#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/vendors/AppsFlyerListener.h"

namespace pindra::sdk {

// Attribution: it tells where the install came from, and gets milestones, ad revenue and purchases to validate.
class AppsFlyerAnalyticsService final : public IAnalytics {
public:
    static constexpr const char* ListenerObjectName = "AppsFlyerListener";

    std::string_view ServiceName() const override { return "AppsFlyer"; }
    int Priority() const override { return -1; }

    // Prepares AppsFlyer and binds its listener. Nothing is tracked until `Initialize`.
    void PreInitialize();
    void Initialize(bool isTrackingEnabled) override;

    // Every value becomes text. A property without one is skipped.
    void SendEvent(std::string_view eventName, const EventProperties& properties) override;

    static bool IsAdMobEnabled();

private:
    Ref<AppsFlyerListener> _appsFlyerListener;
};

} // namespace pindra::sdk
