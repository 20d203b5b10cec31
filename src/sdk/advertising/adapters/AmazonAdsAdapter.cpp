/*
 * Fetches bids from Amazon's header bidder and hands them to the mediation as local extra
 * parameters of an ad unit. RequestAd picks the slot, format and timeout for a kind and leaves the
 * request to CoRequest; an interstitial may take two. CoRequest reports the start and the outcome
 * to analytics and returns whether a response came. The bidder's callbacks and the coroutine share
 * an Outcome, since either can finish first.
 */
#include "sdk/advertising/adapters/AmazonAdsAdapter.h"

#include "engine/core/Time.h"
#include "sdk/Vossel.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/advertising/applovin/AppLovinAdActionParams.h"
#include "sdk/analytics/ads/IAnalyticsAdsService.h"
#include "sdk/logging/LoggingSettings.h"
#include "sdk/settings/VosselConstants.h"
#include "sdk/utility/CSharpUtility.h"
#include "sdk/utility/RoutineRunner.h"

namespace pindra::sdk {

using services::BiddingOptions;
using services::BidError;
using services::BidResponse;
using services::IHeaderBidding;

namespace {

// The mediation's own adapter for this bidder reads these.
constexpr const char* ResponseKey = "amazon_ad_response";
constexpr const char* ErrorKey = "amazon_ad_error";

// Shared with the bidder's callbacks, which may come long after the request has timed out.
struct Outcome {
    // While this is empty and hasResponse is false, the bidder has not answered; CoRequest reports
    // that state as a timeout.
    std::optional<BidError> error;
    bool hasResponse = false;
};

// A kind other than banner or interstitial ends up as rewarded, so unsupported kinds must be ruled
// out earlier; RequestAd does so through Supports.
services::IMediatedAd& MediatedAd(AdType adType) {
    auto& mediation = services::IAdMediation::Get();
    if (adType == AdType::Banner)
        return mediation.Banner();
    return adType == AdType::Interstitial ? mediation.Interstitial() : mediation.Rewarded();
}

// Takes the method to call as a parameter, so that start and outcome reports share one check for a
// missing analytics service.
void Report(void (IAnalyticsAdsService::*send)(const CustomAdapterRequestAdData&),
            const CustomAdapterRequestAdData& request) {
    if (IAnalyticsAdsService* const analytics = Vossel::Resolve<IAnalyticsAdsService>())
        (analytics->*send)(request);
}

} // namespace

void AmazonAdsAdapter::Initialize() {
    // The flag is set in the same step as it is read, so a repeated call does not reach the
    // bidder.
    if (std::exchange(_isInitialized, true))
        return;
    LogInfo("AmazonAdsAdapter: Initializing started.");

    IHeaderBidding& bidding = IHeaderBidding::Get();
    bidding.Initialize({.appId = Vossel::Require<AmazonSettings>().appId.CurrentPlatformValue(),
                        .isLoggingEnabled = Vossel::Require<LoggingSettings>().IsExternalSdkInfoLogEnabled(),
                        .usesGeoLocation = false,
                        .mraidPolicy = BiddingOptions::MraidPolicy::Custom,
                        .adNetwork = BiddingOptions::AdNetwork::Max,
                        .mraidVersions = {"1.0", "2.0", "3.0"}});
    LogInfo("AmazonAdsAdapter: Amazon is initialized: {}, test mode: {}, is get location enabled {}",
            ToText(bidding.IsInitialized()), ToText(bidding.IsTestMode()), ToText(bidding.IsLocationEnabled()));
}

bool AmazonAdsAdapter::Supports(AdType adType) const {
    return adType == AdType::Banner || adType == AdType::Interstitial || adType == AdType::RewardedVideo;
}

Task<> AmazonAdsAdapter::RequestAd(AdType adType, std::string adUnitId) {
    if (!Supports(adType)) {
        LogError("AmazonAdsAdapter: Unsupported AdType: {}", NameOf(adType));
        co_return;
    }
    // The kind is marked before bidding and not unmarked here, so it gets one round of bids: a
    // second call returns at once, whether the first is still waiting, has failed or was for
    // another ad unit.
    if (!_requested.insert(adType).second)
        co_return;

    using enum services::BidRequest::Format;
    // Read again after a co_await below, so the settings object must outlive the whole request.
    const AmazonSettings& slots = Vossel::Require<AmazonSettings>();
    const auto video = [](const PlatformSpecificStringSetting& slot) {
        return services::BidRequest{Video, slot.CurrentPlatformValue(), 320, 480};
    };

    if (adType == AdType::Banner) {
        const services::BidRequest strip{Banner, slots.bannerSlotId.CurrentPlatformValue(), 320, 50};
        co_await CoRequest({adType, adUnitId, strip, BannerRequestTimeout});
    } else if (adType == AdType::RewardedVideo) {
        co_await CoRequest({adType, adUnitId, video(slots.rewardSlotId), RewardRequestTimeout});
    } else if (!co_await CoRequest({adType, adUnitId, video(slots.interVideoSlotId), InterRequestTimeout, "Video"})) {
        // Reached when the video request returned false, through an error or for lack of a
        // response. The second try serves the same ad unit and has a timeout of its own.
        const services::BidRequest still{Interstitial, slots.interStaticSlotId.CurrentPlatformValue()};
        co_await CoRequest({adType, adUnitId, still, InterRequestTimeout, "Static"});
    }
}

Task<bool> AmazonAdsAdapter::CoRequest(Bid bid) {
    const std::string tag = NameOf(bid.adType) + bid.requestType;
    LogInfo("AmazonAdsAdapter: Start {} request", tag);

    CustomAdapterRequestAdData record{.mediation = VosselConstants::AppLovinServiceName,
                                      .adapter = AppLovinConstants::AmazonAdapterName,
                                      .adType = bid.adType};
    // Only the two interstitial attempts name a type, which tells them apart in the analytics
    // data.
    if (!bid.requestType.empty())
        record.data.Set("type", bid.requestType);
    Report(&IAnalyticsAdsService::SendCustomAdapterAdRequestStart, record);

    const Seconds startTime = Time::RealNow();
    const auto outcome = std::make_shared<Outcome>();
    // The callbacks capture by value because they can run after this coroutine has ended, when its
    // own locals are gone.
    IHeaderBidding::Get().LoadAd(
        bid.request,
        [bid, tag, outcome](const BidResponse& response) {
            LogInfo("AmazonAdsAdapter: {}: Request succeed.", tag);
            // Empties the error an earlier attempt may have left. When the video bid fails and the
            // static one succeeds, both write to the same ad unit, and ErrorKey would still hold
            // the first failure.
            MediatedAd(bid.adType).SetLocalExtraParameter(bid.adUnitId, ErrorKey, {});
            // A late response is stored too, even if CoRequest has already returned false.
            MediatedAd(bid.adType).SetLocalExtraParameter(bid.adUnitId, ResponseKey, response.native);
            outcome->hasResponse = true;
        },
        [bid, tag, outcome](const BidError& error) {
            LogWarning("AmazonAdsAdapter: {}: Failed to request ad: Code: {} Message: {}", tag, error.code,
                       error.message);
            MediatedAd(bid.adType).SetLocalExtraParameter(bid.adUnitId, ErrorKey, error.native);
            outcome->error = error;
        });
    co_await RoutinesUtility::WaitWhile(bid.timeout, [outcome] { return outcome->error || outcome->hasResponse; });

    // Set ahead of the branches so that whichever outcome is reported carries the elapsed time;
    // the start report went out without it.
    record.time = Time::RealNow() - startTime;
    if (outcome->error) {
        record.errorCode = outcome->error->code;
        record.errorMessage = outcome->error->message;
        Report(&IAnalyticsAdsService::SendCustomAdapterAdRequestFail, record);
        co_return false;
    }
    // With errors handled above, hasResponse alone separates success from timeout.
    Report(outcome->hasResponse ? &IAnalyticsAdsService::SendCustomAdapterAdRequestSuccess
                                : &IAnalyticsAdsService::SendCustomAdapterAdRequestTimeout,
           record);
    co_return outcome->hasResponse;
}

const std::string& AmazonSdkHelper::GetNativeApsVersion() {
    static RunLocal<std::string> version;
    // An empty version is not accepted as final: the bidder is asked again on the next call, until
    // it gives a text that can be kept.
    if (version->empty())
        *version = IHeaderBidding::Get().NativeVersion();
    return *version;
}

} // namespace pindra::sdk
