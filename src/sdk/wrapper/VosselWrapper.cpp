/*
 * Forwards each free function to one current entity, which is held for the run. The real SDK
 * entity is made at the first call that needs one, unless `UseEntity` has put another in place. A
 * replacement should therefore come before the game subscribes to anything, since subscriptions
 * are made on the events of the entity that is current at that moment.
 */
#include "sdk/wrapper/VosselWrapper.h"

#include "engine/core/RunLocal.h"
#include "sdk/wrapper/VosselWrapperEntity.h"

namespace pindra::sdk::VosselWrapper {

namespace {

// Owns the entity; null until the first use.
RunLocal<std::unique_ptr<IVosselWrapperEntity>> currentEntity;

// Every forwarding function goes through here, so none of them has to check for null. Don't keep
// the reference, because `UseEntity` destroys the entity behind it.
IVosselWrapperEntity& Entity() {
    if (!*currentEntity)
        *currentEntity = std::make_unique<VosselWrapperEntity>();
    return **currentEntity;
}

} // namespace

// Passing null drops the current entity, and the next call then makes the SDK's own again.
void UseEntity(std::unique_ptr<IVosselWrapperEntity> entity) {
    *currentEntity = std::move(entity);
}

bool IsInitialized() {
    return Entity().IsInitialized();
}

bool IsAllGdprAccepted() {
    return Entity().IsAllGdprAccepted();
}

std::string RewardPlacement() {
    return Entity().RewardPlacement();
}

std::string InterstitialPlacement() {
    return Entity().InterstitialPlacement();
}

// Subscribing is enough to create the SDK's entity, just as a query or a show is. The callback is
// moved into the event and the owner bounds its life.
void SubscribeOnAdLoaded(Lifetime owner, std::function<void(AdType)> callback) {
    Entity().OnAdLoaded().Subscribe(owner, std::move(callback));
}

void SubscribeOnAdClosed(Lifetime owner, std::function<void(AdType)> callback) {
    Entity().OnAdClosed().Subscribe(owner, std::move(callback));
}

void SubscribeOnAdShowFailed(Lifetime owner, std::function<void(AdType)> callback) {
    Entity().OnAdShowFailed().Subscribe(owner, std::move(callback));
}

void SubscribeOnRewardedVideoAdRewarded(Lifetime owner, std::function<void()> callback) {
    Entity().OnRewardedVideoAdRewarded().Subscribe(owner, std::move(callback));
}

// The answer holds for this moment only, so ask just before a show.
bool IsAdAvailable(AdType adType, const std::string& placement) {
    return Entity().IsAdAvailable(adType, placement);
}

void ShowInterstitialVideo(const std::string& placement) {
    Entity().ShowInterstitialVideo(placement);
}

void ShowRewardVideo(const std::string& placement) {
    Entity().ShowRewardVideo(placement);
}

void DisplayBanner(const std::string& placement) {
    Entity().DisplayBanner(placement);
}

void HideBanner() {
    Entity().HideBanner();
}

bool IsConsentFormAvailable() {
    return Entity().IsConsentFormAvailable();
}

void ShowUpdateConsentForm() {
    Entity().ShowUpdateConsentForm();
}

void ShowPrivacyPolicy() {
    Entity().ShowPrivacyPolicy();
}

void ShowTermsOfUse() {
    Entity().ShowTermsOfUse();
}

} // namespace pindra::sdk::VosselWrapper
