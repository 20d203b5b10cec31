#pragma once

#include "sdk/advertising/AdvertisingController.h"

namespace pindra::sdk {

class BannerModuleImplementor;

class FullScreenController : public AdvertisingController {
public:
    // Every module that it examines reports the need.
    bool IsAvailable(const std::string& placement) override { return FindAvailable(placement) != nullptr; }
    void Show(const std::string& placement, AdResultCallback callback) override;

    // Only the player can close a full-screen ad: this forgets it, and is an error.
    void Hide(AdResultCallback callback) override;

protected:
    using AdvertisingController::AdvertisingController;

private:
    EventAdsImplementor* FindAvailable(const std::string& placement);
};

class InterstitialController final : public FullScreenController {
public:
    InterstitialController() : FullScreenController(AdType::Interstitial) {}
};

class RewardedVideoController final : public FullScreenController {
public:
    RewardedVideoController() : FullScreenController(AdType::RewardedVideo) {}
};

class BannerController final : public AdvertisingController {
public:
    BannerController() : AdvertisingController(AdType::Banner) {}

    bool IsAvailable(const std::string& /*placement*/) override { return FindAvailable() != nullptr; }

    // An empty placement keeps the last one.
    void Show(const std::string& placement, AdResultCallback callback) override;
    void Hide(AdResultCallback callback) override;

private:
    void AdvertisingServiceOnAdOpened(const AdActionParams& ad) override;
    BannerModuleImplementor* FindAvailable() const;

    BannerModuleImplementor* _activeBanner = nullptr;
};

} // namespace pindra::sdk
