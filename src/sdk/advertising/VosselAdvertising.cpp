/*
 * Forwards the game's static calls to the advertising manager and turns the manager's detailed
 * events into simpler ones. Calls look the manager up afresh, so they work without an instance of
 * this class; the events do not, as only the constructor subscribes to the manager. Those
 * subscriptions live in _translation, which Dispose resets before it clears the static events.
 */
#include "sdk/advertising/VosselAdvertising.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/IAdvertisingManager.h"

namespace pindra::sdk {

using enum AdActionResultType;

namespace {

// Its absence is logged when a level is given.
IAdvertisingManager* Manager(std::optional<LogLevel> complaint = std::nullopt) {
    IAdvertisingManager* const manager = Vossel::Resolve<IAdvertisingManager>();
    // Queries pass no level and stay silent; show, hide and validation requests pass Error, locks
    // pass Info.
    if (!manager && complaint)
        Vossel::Logger().Log(*complaint, VosselAdvertising::AdvertisingNotInitialisedMessage);
    return manager;
}

std::string PlacementOf(AdType adType) {
    const IAdvertisingManager* const manager = Manager();
    return manager ? manager->GetPlacementForAdType(adType) : std::string();
}

// Without a manager, resultAction is not called at all, so a caller must not wait for it.
void Show(AdType adType, const std::string& placement, AdResultCallback resultAction) {
    if (IAdvertisingManager* const manager = Manager(LogLevel::Error))
        manager->TryShowAdByModule(adType, placement, std::move(resultAction));
}

} // namespace

VosselAdvertising::VosselAdvertising() {
    // A second instance stays unsubscribed; otherwise the game would receive the manager's events
    // twice.
    if (Instance())
        return;
    SetInstance(this);

    // The instance is registered even when there is no manager, and one bound later is not picked
    // up, so the manager has to be bound first.
    IAdvertisingManager* const manager = Manager();
    if (!manager)
        return;

    manager->OnAdRespond.Subscribe(_translation, [](const AdActionParams& ad) {
        // A failed load stops here, as the game has no event for it.
        if (ad.actionResultType == Success)
            OnAdLoaded->Raise(ad.adType);
    });
    manager->OnAdTryShow.Subscribe(_translation, [](const AdActionParams& ad) { OnAdTryShow->Raise(ad.adType); });
    // One manager event becomes two: a result other than Success counts as a failure to show.
    manager->OnAdOpened.Subscribe(_translation, [](const AdActionParams& ad) {
        (ad.actionResultType == Success ? OnAdOpened : OnAdShowFailed)->Raise(ad.adType);
    });
    manager->OnAdClosed.Subscribe(_translation, [](const AdActionParams& ad) {
        // A close with another result, such as Error, raises nothing for the game.
        if (ad.actionResultType == Success || ad.actionResultType == Skip)
            OnAdClosed->Raise(ad.adType);
    });
    manager->OnAdClicked.Subscribe(_translation, [](const AdActionParams& ad) { OnAdClicked->Raise(ad.adType); });
    manager->OnAdsFullyWatch.Subscribe(_translation, [](const AdActionParams& ad) {
        // The game's event carries no kind, so other fully watched ads must be kept out of it.
        if (ad.adType == AdType::RewardedVideo)
            OnRewardedVideoAdRewarded->Raise();
    });
}

void VosselAdvertising::Dispose() {
    // The link to the manager goes first, so that it raises nothing more into the events being
    // cleared. Those are static and would otherwise keep their subscribers after this object is
    // gone.
    _translation.Reset();
    for (auto* const event : {&OnAdLoaded, &OnAdTryShow, &OnAdOpened, &OnAdClosed, &OnAdClicked, &OnAdShowFailed})
        (*event)->Clear();
    // Cleared apart because an event without an argument has another type and does not fit the
    // list above.
    OnRewardedVideoAdRewarded->Clear();
    SetInstance(nullptr);
}

bool VosselAdvertising::IsAdAvailable(AdType adType, const std::string& placement) {
    IAdvertisingManager* const manager = Manager();
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

bool VosselAdvertising::IsVideoAdsShowing() {
    const IAdvertisingManager* const manager = Manager();
    return manager && manager->IsFullScreenAdShowing();
}

std::string VosselAdvertising::RewardPlacement() {
    return PlacementOf(AdType::RewardedVideo);
}

std::string VosselAdvertising::InterstitialPlacement() {
    return PlacementOf(AdType::Interstitial);
}

std::string VosselAdvertising::BannerPlacement() {
    return PlacementOf(AdType::Banner);
}

void VosselAdvertising::ShowRewardVideo(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::RewardedVideo, placement, std::move(resultAction));
}

void VosselAdvertising::ShowInterstitialVideo(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::Interstitial, placement, std::move(resultAction));
}

void VosselAdvertising::DisplayBanner(const std::string& placement, AdResultCallback resultAction) {
    Show(AdType::Banner, placement, std::move(resultAction));
}

void VosselAdvertising::HideBanner(AdResultCallback resultAction) {
    if (IAdvertisingManager* const manager = Manager(LogLevel::Error))
        manager->TryHideAdByModule(AdType::Banner, std::move(resultAction));
}

void VosselAdvertising::LockAd(AdType adType, const std::string& reason) {
    // A lock asked for before there is a manager is not kept for a later one.
    if (IAdvertisingManager* const manager = Manager(LogLevel::Info))
        manager->LockAd(adType, reason);
}

void VosselAdvertising::UnlockAd(AdType adType, const std::string& reason) {
    if (IAdvertisingManager* const manager = Manager(LogLevel::Info))
        manager->UnlockAd(adType, reason);
}

void VosselAdvertising::ValidateIntegration() {
    if (IAdvertisingManager* const manager = Manager(LogLevel::Error))
        manager->ValidateIntegration();
}

} // namespace pindra::sdk
