#pragma once

#include "sdk/advertising/AdActionParams.h"
#include "sdk/container/Initializable.h"
#include "sdk/container/ServiceLocator.h"
#include "sdk/utility/RoutineRunner.h"

namespace pindra::sdk {

// A module: it loads and shows one kind of ad for one mediation service, and tells of it in nine events. A vendor's
// module raises them through the `Invoke_` operations, where the rules of each kind are kept.
class EventAdsImplementor : public IResolvable, public Trackable {
public:
    virtual AdType Type() const = 0;
    virtual std::string ServiceName() const = 0;

    // Called by the service once the mediation SDK has started.
    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual void Show(const std::string& placement) = 0;

    void ResolveDependencies(ServiceLocator& serviceLocator) override;

    AdEvent OnImpressionDataReceive;
    AdEvent OnAdRequested;
    AdEvent OnAdRespond;
    AdEvent OnAdTryShow;
    AdEvent OnAdOpened;
    AdEvent OnAdClosed;
    AdEvent OnAdClick;
    AdEvent OnAdFullyWatch;
    AdEvent OnAdNeeded;

protected:
    AdActionParams CreateAdActionParameters(AdActionResultType result, const std::string& placement = {}) const;

    virtual void Invoke_OnImpressionDataReceive(AdActionParams ad) { OnImpressionDataReceive.Raise(ad); }
    void Invoke_OnAdRequested(const AdActionParams& ad) { OnAdRequested.Raise(ad); }
    virtual void Invoke_OnAdRespond(AdActionParams ad);
    void Invoke_OnAdTryShow(AdActionParams ad);
    virtual void Invoke_OnAdShow(AdActionParams ad);
    virtual void Invoke_OnAdHide(AdActionParams ad);
    void Invoke_OnAdClick(const AdActionParams& ad) { OnAdClick.Raise(ad); }
    virtual void Invoke_OnAdFullyWatch(AdActionParams ad);

    bool IsFullyWatched() const { return _isFullyWatched; }
    IRoutineRunner& Runner() const { return *_runner; }

private:
    Ref<IRoutineRunner> _runner;
    std::string _lastLoadedCreativeId;
    bool _isFullyWatched = false;
};

// One mediation service.
class IAdvertisingService : public AbstractInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceName() const = 0;
    virtual std::string ServiceVersion() const = 0;
    virtual void ValidateIntegration() = 0;

    // Filled by the service's installer.
    std::vector<EventAdsImplementor*>& SupportedAdsModules() { return _supportedAdsModules; }

private:
    std::vector<EventAdsImplementor*> _supportedAdsModules;
};

// A module of the kind `Base` that knows its service.
template <std::derived_from<EventAdsImplementor> Base, class TService>
class GenericModule : public Base {
public:
    std::string ServiceName() const override { return _advertisingService->ServiceName(); }

    void ResolveDependencies(ServiceLocator& serviceLocator) override {
        Base::ResolveDependencies(serviceLocator);
        _advertisingService = serviceLocator.Require<TService>();
    }

protected:
    TService& AdvertisingService() const { return *_advertisingService; }

private:
    Ref<TService> _advertisingService;
};

} // namespace pindra::sdk
