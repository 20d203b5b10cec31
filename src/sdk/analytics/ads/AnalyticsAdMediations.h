#pragma once

#include "sdk/analytics/ads/IAnalyticsAdsService.h"

namespace pindra::sdk {

class IAnalytics;

// Tells a vendor how the mediation started and how each request for a bid went.
class AnalyticsAdMediations final : public IAnalyticsAdMediationsWithCustomAdapters {
public:
    explicit AnalyticsAdMediations(IAnalytics& analytics) : _analytics(analytics) {}

    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

    void SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) override;

private:
    void SendRequestStep(std::string_view step, const CustomAdapterRequestAdData& request,
                         const EventProperties& details) const;

    IAnalytics& _analytics;
};

} // namespace pindra::sdk
