#pragma once

#include "sdk/wrapper/IVosselWrapperEntity.h"

#include <memory>

// The game's one way to the SDK's start-up, advertising and privacy. Until advertising has started, no ad is available
// and a request only logs an error.
namespace pindra::sdk::VosselWrapper {

// Puts something else in the SDK's place for this run. Subscriptions made before do not carry over.
void UseEntity(std::unique_ptr<IVosselWrapperEntity> entity);

bool IsInitialized();

// Nothing is left for the player to accept, as is also so when the privacy module is off.
bool IsAllGdprAccepted();

// Of the current or last show; "Unknown" before the first.
std::string RewardPlacement();
std::string InterstitialPlacement();

// Each lasts as long as its owner. A rewarded video closes whether it was watched or skipped, as a rule after its
// reward. A failed show does not close. A request that is refused (offline, nothing ready, an ad showing) raises
// nothing.
void SubscribeOnAdLoaded(Lifetime owner, std::function<void(AdType)> callback);
void SubscribeOnAdClosed(Lifetime owner, std::function<void(AdType)> callback);
void SubscribeOnAdShowFailed(Lifetime owner, std::function<void(AdType)> callback);
void SubscribeOnRewardedVideoAdRewarded(Lifetime owner, std::function<void()> callback);

// For a full-screen kind every call is reported to analytics as a need for that placement.
bool IsAdAvailable(AdType adType, const std::string& placement);
void ShowInterstitialVideo(const std::string& placement);
void ShowRewardVideo(const std::string& placement);

// The banner then shows whenever it can, until it is hidden.
void DisplayBanner(const std::string& placement);
void HideBanner();

bool IsConsentFormAvailable();
void ShowUpdateConsentForm();
void ShowPrivacyPolicy();
void ShowTermsOfUse();

} // namespace pindra::sdk::VosselWrapper
