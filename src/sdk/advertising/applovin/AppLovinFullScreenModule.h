/*
 * Shares one loading cycle between the interstitial and the rewarded module. Each supplies its ad
 * object through Ad and adds its own close handling around the shared Initialize, which subscribes
 * the common handlers and starts the first load.
 */
#pragma once

#include "sdk/advertising/applovin/AppLovinAdvertisingServiceImplementor.h"
#include "sdk/advertising/modules/FullScreenModuleImplementor.h"

namespace pindra::sdk {

// Keeps one ad of its kind loaded: again after every show, and with a growing pause after a failed load.
template <class Kind>
class AppLovinFullScreenModule : public GenericModule<Kind, AppLovinAdvertisingServiceImplementor> {
public:
    void Initialize() override;
    bool IsAvailable() const override;
    void Show(const std::string& placement) override;

protected:
    // Called afresh on each use, so it must keep returning the object whose events were
    // subscribed.
    virtual services::IFullScreenAd& Ad() const = 0;

    void Load();
    AdActionParams Record(AdActionResultType result, const services::AdInfo& adInfo) const;

private:
    Task<> CoLoad();
    void OnLoaded(const services::AdInfo& adInfo);
    void OnLoadFailed(const services::AdError& error);
    void OnDisplayFailed(const services::AdInfo& adInfo, const services::AdError& error);

    std::string _adUnitId;
    bool _isLoaded = false;
    // Failed loads since the last success; sets the next pause.
    int _retryAttempt = 0;
    TaskHandle _loadRoutine;
    // The pending retry, kept apart from _loadRoutine, which covers the bidding and the request.
    TaskHandle _reloadRoutine;
};

// The members are defined in the .cpp, so another kind needs an instantiation there as well.
extern template class AppLovinFullScreenModule<InterstitialModuleImplementor>;
extern template class AppLovinFullScreenModule<RewardedVideoModuleImplementor>;

class AppLovinInterstitialModuleImplementor final : public AppLovinFullScreenModule<InterstitialModuleImplementor> {
public:
    void Initialize() override;

private:
    services::IFullScreenAd& Ad() const override { return services::IAdMediation::Get().Interstitial(); }
};

class AppLovinRewardedVideoModuleImplementor final : public AppLovinFullScreenModule<RewardedVideoModuleImplementor> {
public:
    void Initialize() override;

private:
    services::IFullScreenAd& Ad() const override { return services::IAdMediation::Get().Rewarded(); }
};

} // namespace pindra::sdk
