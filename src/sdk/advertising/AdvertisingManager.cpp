/*
 * Decides when ads may show and passes requests on to the controller of their kind. Initialize
 * resolves the controllers, wires their events to the manager's own and only then starts the
 * mediation services, so that an early status is not missed. The banner is kept as a wish,
 * _isNeedShowBanner, which UpdateBannerVisibility weighs against locks and full-screen ads to
 * choose between Show and Hide. Full-screen ads are tried once when asked for and are not
 * remembered.
 */
#include "sdk/advertising/AdvertisingManager.h"

#include "engine/core/TypeName.h"
#include "sdk/Vossel.h"
#include "sdk/advertising/AdTypeControllers.h"
#include "sdk/analytics/ads/IAnalyticsAdsService.h"
#include "sdk/startup/InitObserver.h"
#include "sdk/utility/CSharpUtility.h"
#include "services/Network.h"

namespace pindra::sdk {

using enum AdActionResultType;

bool AdvertisingManager::Kind::IsShowing() const {
    return controller && controller->IsShowing();
}

// The returned pointer is const or not as Self is, so const queries and LockAd share one lookup. A
// combined value such as Banner | Interstitial equals none of the three and gives null.
template <class Self>
auto* AdvertisingManager::KindOf(Self& self, AdType adType) {
    auto* const kind = adType == AdType::Banner          ? &self._banner
                       : adType == AdType::Interstitial  ? &self._interstitial
                       : adType == AdType::RewardedVideo ? &self._rewardedVideo
                                                         : nullptr;
    if (!kind)
        LogError("{} is not implemented!", NameOf(adType));
    return kind;
}

void AdvertisingManager::Initialize() {
    std::vector<IAdvertisingService*> services = _serviceLocator->ResolveMany<IAdvertisingService>();
    // Unsupported services are dropped first, so the controllers, the reports and the start below
    // all work on the same set.
    std::erase_if(services, std::not_fn(&IAdvertisingService::IsSupportedByCurrentPlatform));

    Adopt(_interstitial, _serviceLocator->Resolve<InterstitialController>(), services);
    Adopt(_rewardedVideo, _serviceLocator->Resolve<RewardedVideoController>(), services);
    Adopt(_banner, _serviceLocator->Resolve<BannerController>(), services);
    for (IAdvertisingService* const service : services)
        ReportStart(*service);

    ServicesInitializer::Initialize({services.begin(), services.end()},
                                    _serviceLocator->Require<AdvertisingManagerSettings>().isTrackingEnabled);
}

void AdvertisingManager::Adopt(Kind& kind, AdvertisingController* controller,
                               const std::vector<IAdvertisingService*>& services) {
    kind.controller = controller;
    if (!controller)
        return;

    // A wanted banner that was not available when asked for gets its chance here:
    // TryShowAdByModule has left _isNeedShowBanner true, so a later successful load can show it.
    controller->OnAdRespond.Subscribe(*this, [this](const AdActionParams& ad) {
        if (ad.adType == AdType::Banner && ad.actionResultType == Success)
            UpdateBannerVisibility();
        OnAdRespond.Raise(ad);
    });

    // The banner made way for a full-screen ad, and comes back however that ends.
    controller->OnAdOpened.Subscribe(*this, [this](const AdActionParams& ad) {
        if (ad.adType != AdType::Banner && ad.actionResultType == Error)
            UpdateBannerVisibility();
        OnAdOpened.Raise(ad);
    });
    controller->OnAdClosed.Subscribe(*this, [this](const AdActionParams& ad) {
        // The update asks IsFullScreenAdShowing, so the banner returns only if the controller
        // already counts its ad as closed when it raises this event.
        if (ad.adType != AdType::Banner)
            UpdateBannerVisibility();
        OnAdClosed.Raise(ad);
    });

    controller->OnAdTryShow.Subscribe(*this, std::bind_front(&AdEvent::Raise, &OnAdTryShow));
    controller->OnAdClick.Subscribe(*this, std::bind_front(&AdEvent::Raise, &OnAdClicked));
    controller->OnAdsFullyWatch.Subscribe(*this, std::bind_front(&AdEvent::Raise, &OnAdsFullyWatch));
    // Comes after the subscriptions, so that events raised while the controller starts are already
    // forwarded.
    controller->Initialize(services);
}

void AdvertisingManager::ReportStart(IAdvertisingService& service) {
    const std::string name = service.ServiceName();
    LogInfo("AdvertisingManager: {} Initialization", name);

    if (IAnalyticsAdsService* const analytics = _serviceLocator->Resolve<IAnalyticsAdsService>()) {
        analytics->SendMediationInit(name, service.ServiceVersion());
        // The name is copied because the handler outlives this call. Success is final, failure is
        // not: the sequence Failed, Success, Failed sends one fail, one success and nothing for
        // the last.
        service.OnServiceInitialized.Subscribe(
            *this, [analytics, name, hasStarted = false](IInitializable&, InitializationStatus status) mutable {
                if (hasStarted)
                    return;
                hasStarted = status == InitializationStatus::Success;
                if (hasStarted)
                    analytics->SendMediationInitSuccess(name);
                else if (status == InitializationStatus::Failed)
                    analytics->SendMediationInitFail(name);
            });
    }
    if (IInitObserver* const observer = _serviceLocator->Resolve<IInitObserver>())
        observer->SubscribeToInitializer(service, ModuleType::Advertising, name);
}

bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement) {
    const Kind* const kind = KindOf(*this, adType);
    if (!kind || (adType != AdType::Banner && !services::Network::IsReachable()))
        return false;
    // The controller is asked last, once it is known to exist and neither a lock nor a full-screen
    // ad stands in the way.
    return !IsFullScreenAdShowing() && kind->lockReasons.empty() && kind->controller &&
           kind->controller->IsAvailable(placement);
}

bool AdvertisingManager::IsFullScreenAdShowing() const {
    return _interstitial.IsShowing() || _rewardedVideo.IsShowing();
}

std::string AdvertisingManager::GetPlacementForAdType(AdType adType) const {
    const Kind* const kind = KindOf(*this, adType);
    return kind && kind->controller ? kind->controller->AdvertisingPlacement() : std::string();
}

void AdvertisingManager::TryShowAdByModule(AdType type, const std::string& placement, AdResultCallback callback) {
    if (type == AdType::Banner && _banner.controller) {
        _isNeedShowBanner = true;
        _banner.controller->SetAdvertisingPlacement(placement);
        UpdateBannerVisibility(callback);
    }

    // Asked ahead of availability so that an offline request for a full-screen ad gets NoInternet;
    // IsAdTypeAvailable alone would turn that into NotAvailable.
    if (!services::Network::IsReachable()) {
        Answer(callback, NoInternet);
    } else if (!IsAdTypeAvailable(type, placement)) {
        Answer(callback, NotAvailable);
    } else if (type != AdType::Banner) {
        // Hidden directly and not through UpdateBannerVisibility: the full-screen ad is not
        // showing yet, so an update could show the banner again. _isNeedShowBanner keeps its
        // value, which lets the banner return afterwards.
        if (_banner.controller)
            _banner.controller->Hide({});
        // Needs no null checks, as a true IsAdTypeAvailable has proved both the kind and its
        // controller.
        KindOf(*this, type)->controller->Show(placement, std::move(callback));
    }
}

void AdvertisingManager::TryHideAdByModule(AdType type, AdResultCallback callback) {
    // Without clearing the wish, the next load, unlock or closed ad could bring the banner back.
    if (type == AdType::Banner)
        _isNeedShowBanner = false;
    if (const Kind* const kind = KindOf(*this, type); kind && kind->controller)
        kind->controller->Hide(std::move(callback));
}

void AdvertisingManager::LockAd(AdType adType, const std::string& reason) {
    // Equal reasons pile up: two calls with "DisplayWebView" leave two entries, and after one
    // UnlockAd the kind is still locked.
    if (Kind* const kind = KindOf(*this, adType))
        kind->lockReasons.insert(reason);
    if (adType == AdType::Banner)
        UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType adType, const std::string& reason) {
    if (Kind* const kind = KindOf(*this, adType))
        kind->lockReasons.extract(reason); // One of them.
    if (adType == AdType::Banner)
        UpdateBannerVisibility();
}

// Works from the current state alone, so callers need not say what changed. The callback goes only
// to Show; when the banner has to stay hidden it is dropped here, and TryShowAdByModule answers
// the refusal itself.
void AdvertisingManager::UpdateBannerVisibility(AdResultCallback callback) {
    if (!_banner.controller)
        return;

    const std::string placement = _banner.controller->AdvertisingPlacement();
    if (_isNeedShowBanner && IsAdTypeAvailable(AdType::Banner, placement))
        _banner.controller->Show(placement, std::move(callback));
    else
        _banner.controller->Hide({});
}

void AdvertisingManager::ValidateIntegration() {
    if (AvailableServices().empty())
        LogError("Empty list of available advertising services!");

    for (IInitializable* const available : AvailableServices()) {
        // The cast relies on the base class handing back only services that Initialize gave it.
        auto& service = static_cast<IAdvertisingService&>(*available);
        LogInfo("Start validating integration for {}", service.ServiceName());
        service.ValidateIntegration();
    }
}

IAdvertisingService* AdvertisingManager::FindService(const std::type_info& type) const {
    for (IInitializable* const service : AvailableServices()) {
        // Compares the exact dynamic type, so asking for a base class of a service does not find
        // it. GetService depends on this match when it casts the result to T.
        if (typeid(*service) == type)
            return static_cast<IAdvertisingService*>(service);
    }
    LogError("Service with type {} is empty", TypeName(type));
    return nullptr;
}

} // namespace pindra::sdk
