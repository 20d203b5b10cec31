#pragma once

// Analytics have three layers. Four fan-out services (ads, game, user, purchases) take reports from the game and the
// rest of the SDK. Each passes a report to the adapters that the vendors' installers plugged in. An adapter decides
// which event, if any, its vendor gets, and sends it through that vendor's `IAnalytics` service. The manager starts
// the vendors; only one that started gets adapters.

#include "sdk/container/Initializable.h"

#include <typeinfo>

namespace pindra::sdk {

class IAnalytics;
class IAnalyticsAdsService;
class IAnalyticsGameService;
class IAnalyticsInAppPurchasesService;
class IAnalyticsUserService;

class IAnalyticsManager : public virtual IInitializationResultNotifier {
public:
    // Null when no mediation is switched on.
    virtual IAnalyticsAdsService* AnalyticsAdsService() const = 0;
    virtual IAnalyticsGameService* AnalyticsGameService() const = 0;
    virtual IAnalyticsUserService* AnalyticsUserService() const = 0;
    virtual IAnalyticsInAppPurchasesService* AnalyticsInAppPurchasesService() const = 0;

    virtual void Initialize() = 0;

    // Null, with an error, when the vendor is switched off or did not start.
    template <class T>
    T* GetService() const {
        return static_cast<T*>(GetService(typeid(T)));
    }

private:
    virtual IAnalytics* GetService(const std::type_info& type) const = 0;
};

} // namespace pindra::sdk
