/*
 * Starts the analytics vendors and keeps a table of those that are available, keyed by their
 * concrete type. ResolveDependencies must come first, since Initialize works through the locator
 * it stores. The callbacks then tie in the fan-out services: user information is sent in the one
 * before initialization, and heartbeats start in the one after it.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include "engine/core/TypeName.h"
#include "sdk/Vossel.h"
#include "sdk/analytics/AnalyticsManagerSettings.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/analytics/ads/IAnalyticsAdsService.h"
#include "sdk/analytics/game/IAnalyticsGameService.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchasesService.h"
#include "sdk/analytics/user/IAnalyticsUserService.h"
#include "sdk/startup/InitObserver.h"

namespace pindra::sdk {

void AnalyticsManager::ResolveDependencies(ServiceLocator& serviceLocator) {
    _serviceLocator = &serviceLocator;
    _adsService = serviceLocator.Resolve<IAnalyticsAdsService>();
    _gameService = serviceLocator.Resolve<IAnalyticsGameService>();
    _userService = serviceLocator.Resolve<IAnalyticsUserService>();
    _purchasesService = serviceLocator.Resolve<IAnalyticsInAppPurchasesService>();
}

void AnalyticsManager::Initialize() {
    const std::vector<IAnalytics*> vendors = _serviceLocator->ResolveMany<IAnalytics>();
    // Subscribed before the vendors are started, so the observer misses no early report.
    if (auto* const observer = _serviceLocator->Resolve<IInitObserver>()) {
        for (IAnalytics* const vendor : vendors)
            observer->SubscribeToInitializer(*vendor, ModuleType::Analytics, std::string(vendor->ServiceName()));
    }
    ServicesInitializer::Initialize({vendors.begin(), vendors.end()},
                                    _serviceLocator->Require<AnalyticsManagerSettings>().isTrackingEnabled);
}

// Matches the exact class only. Asking for a base type such as IAnalytics finds nothing, logs an
// error and returns null.
IAnalytics* AnalyticsManager::GetService(const std::type_info& type) const {
    if (const auto found = _availableAnalyticServices.find(type); found != _availableAnalyticServices.end())
        return found->second;
    LogError("Service with type {} is empty", TypeName(type));
    return nullptr;
}

void AnalyticsManager::BeforeInitializationCallback(InitializationStatus) {
    if (_userService)
        _userService->SendUserInfo();
}

void AnalyticsManager::AfterInitializationCallback(InitializationStatus) {
    if (_gameService)
        _gameService->StartHeartbeatsCollecting();
}

void AnalyticsManager::AvailableServicesOnCollectionChanged(IInitializable& service, Change change) {
    // On a reference, typeid gives the vendor's own class, which is the key that GetService looks
    // up. A second vendor of the same class would replace the first.
    if (change == Change::Added)
        _availableAnalyticServices[typeid(service)] = &dynamic_cast<IAnalytics&>(service);
    else
        _availableAnalyticServices.erase(typeid(service));
}

} // namespace pindra::sdk
