/*
 * Starts the SDK with ads loaded and gathers short event names in one list, which tests compare
 * with the sequence they expect. StartAds subscribes only after the launch, so the first loads are
 * missing from the list. Rewards and result callbacks write to the same list, so their order among
 * the ad events can be tested too.
 */
#pragma once

#include "sdk/SdkTest.h"
#include "sdk/advertising/VosselAdvertising.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::tests {

// Notes what the game would hear of the ads.
class AdvertisingTest : public SdkTest {
protected:
    using Ads = sdk::VosselAdvertising;

    void StartAds(std::string_view services = "{}", std::string_view settings = "{}") {
        LaunchToEnd(services, settings);
        _heard.clear();
        Listen(*Ads::OnAdLoaded, "loaded");
        Listen(*Ads::OnAdTryShow, "try");
        Listen(*Ads::OnAdOpened, "opened");
        Listen(*Ads::OnAdShowFailed, "failed");
        Listen(*Ads::OnAdClicked, "clicked");
        Listen(*Ads::OnAdClosed, "closed");
        Ads::OnRewardedVideoAdRewarded->Subscribe(Lifetime::Endless(), [this] { _heard.push_back("reward"); });
    }

    // A callback that is noted among the events.
    sdk::AdResultCallback Result() {
        return [this](sdk::AdActionResultType result) { _heard.push_back(sdk::NameOf(result)); };
    }

    // Since the last call.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    bool IsBannerOnScreen() {
        // The frames that run here can add events to the list, such as a banner's opening.
        RunFor(0.3s);
        return ShowsText("Nothing was downloaded");
    }

private:
    void Listen(Event<sdk::AdType>& event, std::string name) {
        event.Subscribe(Lifetime::Endless(), [this, name](sdk::AdType type) {
            // A banner's closing reads "banner closed", while an interstitial's and a rewarded
            // video's both read "closed".
            _heard.push_back(type == sdk::AdType::Banner ? "banner " + name : name);
        });
    }

    std::vector<std::string> _heard;
};

} // namespace pindra::tests
