/*
 * Turns the modules' events into log lines, analytics reports and the controller's own events, and
 * keeps the show state that the subclasses start. Initialize wires everything up; after that the
 * handlers are driven by the modules. Where a handler both reports and raises, analytics is told
 * before the listeners. A close or a failed opening clears _isShowing and answers the stored
 * callback.
 */
#include "sdk/advertising/AdvertisingController.h"

#include "sdk/Vossel.h"
#include "sdk/analytics/ads/IAnalyticsAdsService.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

using enum AdActionResultType;

namespace {

// For a mediation named Demo and a banner, the action AdClick gives "On Demo AdClick: AdType =
// Banner".
std::string Heading(const AdActionParams& ad, std::string_view action) {
    return fmt::format("On {} {}: AdType = {}", ad.mediationName, action, NameOf(ad.adType));
}

// The message decides, not the code: a code without a message yields nothing. The trailing
// separator lets callers put this last in their line.
std::string ErrorText(const AdActionParams& ad) {
    return ad.errorMessage.empty() ? "" : fmt::format("Error Code: {}; Error: {}; ", ad.errorCode, ad.errorMessage);
}

} // namespace

void AdvertisingController::Initialize(const std::vector<IAdvertisingService*>& services) {
    // Looked up once and possibly null, which Send allows for. Analytics has to be bound before
    // this runs.
    _analyticsAdsService = Vossel::Resolve<IAnalyticsAdsService>();

    for (IAdvertisingService* const service : services) {
        const auto& modules = service->SupportedAdsModules();
        // One module per service is used; a service with none of this kind is skipped.
        const auto first = std::ranges::find(modules, _adType, &EventAdsImplementor::Type);
        if (first == modules.end())
            continue;

        // Modules join in the order in which their services succeed, not the order of the list,
        // and the subclasses search from the front, so the quickest service is tried first. The
        // count keeps a repeated success from adding a module twice. Initialize has to run before
        // the services start, or their success goes unheard.
        service->OnServiceInitialized.Subscribe(*this, [this, module = *first](auto&, InitializationStatus status) {
            if (status == InitializationStatus::Success && std::ranges::count(_showableModules, module) == 0)
                _showableModules.push_back(module);
        });
        Listen(**first);
    }
}

void AdvertisingController::Listen(EventAdsImplementor& module) {
    module.OnAdClick.Subscribe(this, &AdvertisingController::OnModuleClicked);
    module.OnAdTryShow.Subscribe(this, &AdvertisingController::OnModuleTriedToShow);
    // The call through this member pointer is virtual, so BannerController's override receives the
    // event.
    module.OnAdOpened.Subscribe(this, &AdvertisingController::AdvertisingServiceOnAdOpened);
    module.OnAdClosed.Subscribe(this, &AdvertisingController::OnModuleClosed);
    module.OnAdRequested.Subscribe(this, &AdvertisingController::OnModuleRequested);
    module.OnAdRespond.Subscribe(this, &AdvertisingController::OnModuleResponded);
    module.OnAdFullyWatch.Subscribe(this, &AdvertisingController::OnModuleFullyWatched);
    module.OnAdNeeded.Subscribe(this, &AdvertisingController::OnModuleNeeded);
    module.OnImpressionDataReceive.Subscribe(this, &AdvertisingController::OnModuleImpression);
}

void AdvertisingController::OnModuleRequested(const AdActionParams& ad) {
    LogInfo("{}", Heading(ad, "AdRequested"));
    Send(&IAnalyticsAds::SendAdRequested, ad);
    OnAdRequested.Raise(ad);
}

void AdvertisingController::OnModuleResponded(const AdActionParams& ad) {
    LogInfo("{}; AdNetworkName = {}; Result = {}; {}", Heading(ad, "AdRespond"), ad.adNetworkName,
            NameOf(ad.actionResultType), ErrorText(ad));
    // Any other result is logged and raised but not sent to analytics.
    if (ad.actionResultType == Success)
        Send(&IAnalyticsAds::SendAdLoaded, ad);
    else if (ad.actionResultType == Error)
        Send(&IAnalyticsAds::SendAdLoadFailed, ad);
    OnAdRespond.Raise(ad);
}

void AdvertisingController::OnModuleTriedToShow(const AdActionParams& ad) {
    Send(&IAnalyticsAds::SendAdTryShow, ad);
    OnAdTryShow.Raise(ad);
}

void AdvertisingController::AdvertisingServiceOnAdOpened(const AdActionParams& ad) {
    LogInfo("{}; Result = {}; Placement = {}; {}", Heading(ad, "AdOpened"), NameOf(ad.actionResultType),
            _advertisingPlacement, ErrorText(ad));

    switch (ad.actionResultType) {
    case Success:
        Send(&IAnalyticsAds::SendAdShow, ad);
        break;
    case Error:
        // Cleared before the callback is answered, so the callback can ask for another ad without
        // being refused because one is showing.
        _isShowing = false;
        Answer(_advertisingHideCallback, Error);
        [[fallthrough]];
    case NoInternet:
    case NotAvailable:
        Send(&IAnalyticsAds::SendAdShowFailed, ad);
        break;
    case Skip:
    case Unknown:
        break;
    }
    // Raised whatever the result, so listeners must read actionResultType rather than assume that
    // an ad is on screen.
    OnAdOpened.Raise(ad);
}

void AdvertisingController::OnModuleClicked(const AdActionParams& ad) {
    LogInfo("{}; AdNetworkName = {}; Placement = {}", Heading(ad, "AdClick"), ad.adNetworkName, _advertisingPlacement);
    Send(&IAnalyticsAds::SendAdClicked, ad);
    OnAdClick.Raise(ad);
}

void AdvertisingController::OnModuleFullyWatched(const AdActionParams& ad) {
    LogInfo("{}; AdNetworkName = {}; Placement = {}", Heading(ad, "Ads Fully Watched"), ad.adNetworkName,
            _advertisingPlacement);
    Send(&IAnalyticsAds::SendAdFullyWatched, ad);
    OnAdsFullyWatch.Raise(ad);
}

void AdvertisingController::OnModuleClosed(const AdActionParams& ad) {
    LogInfo("{}; AdNetworkName = {}; Result = {}; Placement = {}; {}", Heading(ad, "AdClosed"), ad.adNetworkName,
            NameOf(ad.actionResultType), _advertisingPlacement, ErrorText(ad));

    // Taken first: a listener may ask for the next ad, whose callback must not hear of this one.
    const AdResultCallback callback = _advertisingHideCallback;
    // Cleared before the listeners run; with the flag still set, a full-screen request made from
    // one of them would be refused.
    _isShowing = false;
    Send(&IAnalyticsAds::SendAdClosed, ad);
    OnAdClosed.Raise(ad);
    // The requester hears last, after analytics and the listeners, and gets the module's own
    // result: a video closed before its reward passes on Skip.
    Answer(callback, ad.actionResultType);
}

// The need goes to analytics alone, with no log line and no event for listeners.
void AdvertisingController::OnModuleNeeded(const AdActionParams& ad) {
    Send(&IAnalyticsAds::SendAdNeeded, ad);
}

void AdvertisingController::OnModuleImpression(const AdActionParams& ad) {
    LogInfo("{}; AdNetworkName = {}; AdFormatName = {}", Heading(ad, "ImpressionDataReceive"), ad.adNetworkName,
            ad.adFormatName);
    // Impressions also end here; the controller has no event of its own for them.
    Send(&IAnalyticsAds::SendAdImpressionReceived, ad);
}

// The handlers name the report by member pointer, so the null check stands in one place. Without
// an analytics service the report is dropped, while logging and events go on.
void AdvertisingController::Send(Report report, const AdActionParams& ad) const {
    if (_analyticsAdsService)
        (_analyticsAdsService->*report)(ad);
}

} // namespace pindra::sdk
