/*
 * Defines the operations that an SDK back end must offer to the wrapper: start-up state, ad events
 * and shows, and privacy screens. Callers subscribe to the events first and then request a show,
 * whose outcome arrives through those events because the show methods return nothing.
 */
#pragma once

#include "engine/core/Event.h"
#include "sdk/advertising/AdType.h"

#include <string>

namespace pindra::sdk {

// What stands behind `VosselWrapper`, where the operations are explained.
class IVosselWrapperEntity : public Trackable {
public:
    virtual bool IsInitialized() const = 0;
    virtual bool IsAllGdprAccepted() const = 0;
    virtual std::string RewardPlacement() const = 0;
    virtual std::string InterstitialPlacement() const = 0;

    // Returned by reference, so that a subscription lands on the implementation's own event. An
    // implementation must keep that event alive and return the same one at each call.
    virtual Event<AdType>& OnAdLoaded() = 0;
    virtual Event<AdType>& OnAdClosed() = 0;
    virtual Event<AdType>& OnAdShowFailed() = 0;
    virtual Event<>& OnRewardedVideoAdRewarded() = 0;

    // The placement is passed by reference, so an implementation that needs it later must copy it.
    virtual bool IsAdAvailable(AdType adType, const std::string& placement) = 0;
    virtual void ShowInterstitialVideo(const std::string& placement) = 0;
    virtual void ShowRewardVideo(const std::string& placement) = 0;
    virtual void DisplayBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;

    virtual bool IsConsentFormAvailable() const = 0;
    virtual void ShowUpdateConsentForm() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTermsOfUse() = 0;
};

} // namespace pindra::sdk
