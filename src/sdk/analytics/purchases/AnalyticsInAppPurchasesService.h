/*
 * Fans each store and purchase call out to the registered adapters, passing the arguments on
 * unchanged. The service has the same interface as its adapters, so the game reports to it as if
 * to a single one.
 */
#pragma once

#include "sdk/analytics/AdapterSet.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchasesService.h"

namespace pindra::sdk {

class AnalyticsInAppPurchasesService final : public IAnalyticsInAppPurchasesService {
public:
    void AddAnalyticsInAppPurchases(std::shared_ptr<IAnalyticsInAppPurchases> analyticsInAppPurchases) override {
        // That shared interface would let a service be registered as an adapter, hence the
        // excluded type: one that held itself would recurse on the first call.
        _analyticsPurchasing.AddUnlessIs<IAnalyticsInAppPurchasesService>(std::move(analyticsInAppPurchases));
    }

    void LogStoreShow() override { _analyticsPurchasing.Call(&IAnalyticsInAppPurchases::LogStoreShow); }

    void LogOfferShow(std::string_view offerType, std::string_view offerName, std::string_view productName) override {
        _analyticsPurchasing.Call(&IAnalyticsInAppPurchases::LogOfferShow, offerType, offerName, productName);
    }

    void LogPurchaseInit(const FormattedPurchaseInfo& purchase) override {
        _analyticsPurchasing.Call(&IAnalyticsInAppPurchases::LogPurchaseInit, purchase);
    }

    void LogPurchaseSuccess(const FormattedPurchaseInfo& purchase, const PurchaseTransaction& transaction) override {
        _analyticsPurchasing.Call(&IAnalyticsInAppPurchases::LogPurchaseSuccess, purchase, transaction);
    }

    void LogPurchaseError(const FormattedPurchaseInfo& purchase, std::string_view errorMessage) override {
        _analyticsPurchasing.Call(&IAnalyticsInAppPurchases::LogPurchaseError, purchase, errorMessage);
    }

private:
    // Calls are not recorded here, so adapters should be added before the first report.
    AdapterSet<IAnalyticsInAppPurchases> _analyticsPurchasing;
};

} // namespace pindra::sdk
