/*
 * Connects the wrapper's interface to the SDK's static entry points, `Vossel`, `VosselAdvertising`
 * and `VosselPrivacyPolicy`. It keeps no state, so making or destroying one neither starts nor
 * stops anything in the SDK. Each call is passed on unchanged, and each answer is fetched anew.
 */
#pragma once

#include "sdk/Vossel.h"
#include "sdk/advertising/VosselAdvertising.h"
#include "sdk/privacy/VosselPrivacyPolicy.h"
#include "sdk/wrapper/IVosselWrapperEntity.h"

namespace pindra::sdk {

// The SDK itself.
class VosselWrapperEntity final : public IVosselWrapperEntity {
public:
    bool IsInitialized() const override { return Vossel::IsInitialized(); }
    bool IsAllGdprAccepted() const override { return VosselPrivacyPolicy::IsAllGdprAccepted(); }
    // `Ads` is declared at the end of the class, which works because member function bodies are
    // compiled as if after the whole class. It couldn't be used that way in a signature above its
    // declaration.
    std::string RewardPlacement() const override { return Ads::RewardPlacement(); }
    std::string InterstitialPlacement() const override { return Ads::InterstitialPlacement(); }

    // These hand out the advertising class's own events, not copies, so subscribers hear whatever
    // it raises, including for ads that were not requested through this object.
    Event<AdType>& OnAdLoaded() override { return *Ads::OnAdLoaded; }
    Event<AdType>& OnAdClosed() override { return *Ads::OnAdClosed; }
    Event<AdType>& OnAdShowFailed() override { return *Ads::OnAdShowFailed; }
    Event<>& OnRewardedVideoAdRewarded() override { return *Ads::OnRewardedVideoAdRewarded; }

    // The result comes from advertising alone; start-up and consent are not checked again here.
    bool IsAdAvailable(AdType adType, const std::string& placement) override {
        return Ads::IsAdAvailable(adType, placement);
    }
    void ShowInterstitialVideo(const std::string& placement) override { Ads::ShowInterstitialVideo(placement); }
    void ShowRewardVideo(const std::string& placement) override { Ads::ShowRewardVideo(placement); }
    void DisplayBanner(const std::string& placement) override { Ads::DisplayBanner(placement); }
    void HideBanner() override { Ads::HideBanner(); }

    // Privacy calls go to their own class and don't pass through advertising.
    bool IsConsentFormAvailable() const override { return VosselPrivacyPolicy::IsConsentFormAvailable(); }
    void ShowUpdateConsentForm() override { VosselPrivacyPolicy::ShowUpdateConsentForm(); }
    void ShowPrivacyPolicy() override { VosselPrivacyPolicy::ShowPrivacyPolicy(); }
    void ShowTermsOfUse() override { VosselPrivacyPolicy::ShowTermsOfUse(); }

private:
    using Ads = VosselAdvertising;
};

} // namespace pindra::sdk
