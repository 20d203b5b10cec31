/*
 * Declares the adapter that reports mediation start-up and custom adapter requests to a single
 * vendor, along with the event and parameter names it uses. It implements the interface with
 * custom adapters, so the ads service, which finds that interface by a cast, sends it both groups
 * of reports.
 */
#pragma once

#include "sdk/analytics/ads/IAnalyticsAdsService.h"

namespace pindra::sdk {

class IAnalytics;

// Tells a vendor how the mediation started and how each request for a bid went.
class AnalyticsAdMediations final : public IAnalyticsAdMediationsWithCustomAdapters {
public:
    static constexpr const char* InitEventName = "med_sdk_init";
    static constexpr const char* InitSuccessEventName = "med_sdk_init_success";
    static constexpr const char* InitFailEventName = "med_sdk_init_error";

    // Each is completed with the kind of ad: "custom_ad_inter_request".
    static constexpr const char* RequestEventNameTemplate = "custom_ad_{}_request";
    // Templates take one argument, so each needs a single "{}" for the kind of ad. A malformed one
    // shows up only at run time, as an exception from fmt.
    static constexpr const char* ResponseEventNameTemplate = "custom_ad_{}_response";
    static constexpr const char* ResponseErrorEventNameTemplate = "custom_ad_{}_response_error";
    static constexpr const char* ResponseTimeoutEventNameTemplate = "custom_ad_{}_response_timeout";

    static constexpr const char* MediationParameter = "med";
    static constexpr const char* AdapterParameter = "adapter";
    static constexpr const char* TimeParameter = "time";
    // The error code and text go out with a failed request. A timeout has an event of its own and
    // carries just the time.
    static constexpr const char* ErrorCodeParameter = "errcode";
    static constexpr const char* ErrorMessageParameter = "errtext";
    static constexpr const char* VersionParameter = "ver";

    explicit AnalyticsAdMediations(IAnalytics& analytics) : _analytics(analytics) {}

    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

    void SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) override;

private:
    // Shared end of the four request methods. The details take priority over equal keys in the
    // request's own data.
    void SendRequestStep(const char* eventNameTemplate, const CustomAdapterRequestAdData& request,
                         const EventProperties& details) const;

    // Not owned, so the vendor's service must outlive this adapter.
    IAnalytics& _analytics;
};

} // namespace pindra::sdk
