/*
 * Declares the manager that starts the vendors and hands out the fan-out services. Its raw
 * pointers are filled in by ResolveDependencies and never deleted here, so what they point to must
 * outlive their use. The table of vendors changes as the base class reports services that come and
 * go.
 */
#pragma once

#include "sdk/analytics/IAnalyticsManager.h"
#include "sdk/container/BindInfo.h"
#include "sdk/container/ServicesInitializer.h"

#include <map>
#include <typeindex>

namespace pindra::sdk {

class AnalyticsManager final : public ServicesInitializer, public IAnalyticsManager, public IResolvable {
public:
    void ResolveDependencies(ServiceLocator& serviceLocator) override;

    // Null when no ads service was bound, as when no ad type is enabled, so callers must check.
    IAnalyticsAdsService* AnalyticsAdsService() const override { return _adsService; }
    IAnalyticsGameService* AnalyticsGameService() const override { return _gameService; }
    IAnalyticsUserService* AnalyticsUserService() const override { return _userService; }
    IAnalyticsInAppPurchasesService* AnalyticsInAppPurchasesService() const override { return _purchasesService; }

    void Initialize() override;

private:
    IAnalytics* GetService(const std::type_info& type) const override;

    void BeforeInitializationCallback(InitializationStatus status) override;
    void AfterInitializationCallback(InitializationStatus status) override;
    void AvailableServicesOnCollectionChanged(IInitializable& service, Change change) override;

    // Filled by AvailableServicesOnCollectionChanged, so it can be empty even though vendors are
    // bound.
    std::map<std::type_index, IAnalytics*> _availableAnalyticServices;
    // Null until ResolveDependencies has run; Initialize uses it without a check.
    ServiceLocator* _serviceLocator = nullptr;
    IAnalyticsAdsService* _adsService = nullptr;
    IAnalyticsGameService* _gameService = nullptr;
    IAnalyticsUserService* _userService = nullptr;
    IAnalyticsInAppPurchasesService* _purchasesService = nullptr;
};

} // namespace pindra::sdk
