/*
 * Answers every query with a fixed value and imitates a full-screen ad by raising an event after a
 * delay. Nothing is drawn and no placement is looked at. To take effect it has to be handed to
 * `UseEntity` before the game subscribes, because its events are its own members.
 */
#pragma once

#include "engine/async/Wait.h"
#include "sdk/wrapper/IVosselWrapperEntity.h"

namespace pindra::sdk {

// For trying the game without the SDK: all is accepted, and every ad is ready and over in half a second.
class VosselWrapperEntityMock : public IVosselWrapperEntity {
public:
    bool IsInitialized() const override { return true; }
    bool IsAllGdprAccepted() const override { return true; }
    // Empty whatever has been shown, since the mock doesn't remember placements.
    std::string RewardPlacement() const override { return {}; }
    std::string InterstitialPlacement() const override { return {}; }

    // This class never raises the loaded and failed events. They exist so that subscribing works
    // as usual.
    Event<AdType>& OnAdLoaded() override { return _onAdLoaded; }
    Event<AdType>& OnAdClosed() override { return _onAdClosed; }
    Event<AdType>& OnAdShowFailed() override { return _onAdShowFailed; }
    Event<>& OnRewardedVideoAdRewarded() override { return _onRewarded; }

    bool IsAdAvailable(AdType, const std::string&) override { return true; }

    void ShowInterstitialVideo(const std::string&) override {
        // Each call sets its own timer and nothing refuses an overlap: shows requested at 0 and
        // 200 ms raise their events at about 500 and 700 ms.
        CallAfter(Delay(AdLength), *this, [this] { _onAdClosed.Raise(AdType::Interstitial); });
    }

    void ShowRewardVideo(const std::string&) override {
        CallAfter(Delay(AdLength), *this, [this] { _onRewarded.Raise(); });
    }

    // The banner and the privacy screens do nothing, so no event follows them.
    void DisplayBanner(const std::string&) override {}
    void HideBanner() override {}
    bool IsConsentFormAvailable() const override { return true; }
    void ShowUpdateConsentForm() override {}
    void ShowPrivacyPolicy() override {}
    void ShowTermsOfUse() override {}

private:
    static constexpr Seconds AdLength = 500ms;

    Event<AdType> _onAdLoaded;
    Event<AdType> _onAdClosed;
    Event<AdType> _onAdShowFailed;
    Event<> _onRewarded;
};

} // namespace pindra::sdk
