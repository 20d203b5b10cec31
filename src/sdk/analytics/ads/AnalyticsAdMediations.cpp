#include "sdk/analytics/ads/AnalyticsAdMediations.h"

#include "sdk/advertising/AdType.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/utility/CSharpUtility.h"

#include <fmt/format.h>

namespace pindra::sdk {
namespace {

std::string_view ShortName(AdType adType) {
    switch (adType) {
    case AdType::RewardedVideo:
        return "reward";
    case AdType::Interstitial:
        return "inter";
    case AdType::Banner:
        return "banner";
    default:
        return "unknown";
    }
}

Property TimeOf(const CustomAdapterRequestAdData& request) {
    return {"time", CSharpUtility::ToStringInvariant(static_cast<float>(request.time.count()), 3)};
}

} // namespace

void AnalyticsAdMediations::SendMediationInit(std::string_view mediationName, std::string_view version) {
    _analytics.SendEvent("med_sdk_init", {{"med", mediationName}, {"ver", version}});
}

void AnalyticsAdMediations::SendMediationInitSuccess(std::string_view mediationName) {
    _analytics.SendEvent("med_sdk_init_success", {{"med", mediationName}});
}

void AnalyticsAdMediations::SendMediationInitFail(std::string_view mediationName) {
    _analytics.SendEvent("med_sdk_init_error", {{"med", mediationName}});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) {
    SendRequestStep("request", request, {});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) {
    SendRequestStep("response", request, {TimeOf(request)});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) {
    SendRequestStep("response_error", request,
                    {{"errcode", request.errorCode}, {"errtext", request.errorMessage}, TimeOf(request)});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) {
    SendRequestStep("response_timeout", request, {TimeOf(request)});
}

void AnalyticsAdMediations::SendRequestStep(std::string_view step, const CustomAdapterRequestAdData& request,
                                            const EventProperties& details) const {
    EventProperties properties{{"med", request.mediation}, {"adapter", request.adapter}};
    properties.AddAll(details);
    properties.AddAll(request.data);
    _analytics.SendEvent(fmt::format("custom_ad_{}_{}", ShortName(request.adType), step), properties);
}

} // namespace pindra::sdk
