/*
 * Turns mediation start-up and bid requests into events for one vendor. The three start-up methods
 * send fixed names directly. The four request methods differ in their name template and details,
 * and meet in one step that merges the properties, completes the name and sends the event.
 */
#include "sdk/analytics/ads/AnalyticsAdMediations.h"

#include "sdk/advertising/AdType.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/utility/CSharpUtility.h"

#include <fmt/format.h>

namespace pindra::sdk {
namespace {

// The fallback keeps the name well formed for any other kind of ad, as in
// "custom_ad_unknown_request".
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

// Used for the outcomes of a request, whether success, failure or timeout. The start event carries
// no time.
Property TimeOf(const CustomAdapterRequestAdData& request) {
    return {AnalyticsAdMediations::TimeParameter,
            CSharpUtility::ToStringInvariant(static_cast<float>(request.time.count()), 3)};
}

} // namespace

void AnalyticsAdMediations::SendMediationInit(std::string_view mediationName, std::string_view version) {
    _analytics.SendEvent(InitEventName, {{MediationParameter, mediationName}, {VersionParameter, version}});
}

void AnalyticsAdMediations::SendMediationInitSuccess(std::string_view mediationName) {
    _analytics.SendEvent(InitSuccessEventName, {{MediationParameter, mediationName}});
}

void AnalyticsAdMediations::SendMediationInitFail(std::string_view mediationName) {
    _analytics.SendEvent(InitFailEventName, {{MediationParameter, mediationName}});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestStart(const CustomAdapterRequestAdData& request) {
    SendRequestStep(RequestEventNameTemplate, request, {});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(const CustomAdapterRequestAdData& request) {
    SendRequestStep(ResponseEventNameTemplate, request, {TimeOf(request)});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestFail(const CustomAdapterRequestAdData& request) {
    SendRequestStep(
        ResponseErrorEventNameTemplate, request,
        {{ErrorCodeParameter, request.errorCode}, {ErrorMessageParameter, request.errorMessage}, TimeOf(request)});
}

void AnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(const CustomAdapterRequestAdData& request) {
    SendRequestStep(ResponseTimeoutEventNameTemplate, request, {TimeOf(request)});
}

void AnalyticsAdMediations::SendRequestStep(const char* eventNameTemplate, const CustomAdapterRequestAdData& request,
                                            const EventProperties& details) const {
    // The order of merging sets both position and priority. AddAll leaves a key that is present
    // alone, so the request's own data can add keys but cannot replace the mediation, the adapter
    // or the details. A "time" in the data, for instance, loses to the one from TimeOf.
    EventProperties properties{{MediationParameter, request.mediation}, {AdapterParameter, request.adapter}};
    properties.AddAll(details);
    properties.AddAll(request.data);
    // The template arrives as a parameter, so fmt cannot check it while compiling and needs
    // fmt::runtime. An interstitial turns "custom_ad_{}_response" into "custom_ad_inter_response".
    _analytics.SendEvent(fmt::format(fmt::runtime(eventNameTemplate), ShortName(request.adType)), properties);
}

} // namespace pindra::sdk
