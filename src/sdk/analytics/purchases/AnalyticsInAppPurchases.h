/*
 * Offers two bases for following purchases: one reports each step as an event through the
 * analytics object it is given, the other silences all but the successful purchase.
 */
#pragma once

#include "sdk/analytics/EventProperties.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchasesService.h"

namespace pindra::sdk {

class IAnalytics;

// Every step from opening the store to the end of a purchase, as plain events.
class AnalyticsInAppPurchases final : public IAnalyticsInAppPurchases {
public:
    // Holds a reference without owning it, so the analytics object must outlive this one.
    explicit AnalyticsInAppPurchases(IAnalytics& analytics) : _analytics(analytics) {}

    void LogStoreShow() override;
    void LogOfferShow(std::string_view offerType, std::string_view offerName, std::string_view productName) override;
    void LogPurchaseInit(const FormattedPurchaseInfo& purchase) override;
    void LogPurchaseSuccess(const FormattedPurchaseInfo& purchase, const PurchaseTransaction& transaction) override;
    void LogPurchaseError(const FormattedPurchaseInfo& purchase, std::string_view errorMessage) override;

private:
    void Send(std::string_view eventName, const FormattedPurchaseInfo& purchase, const EventProperties& outcome) const;

    IAnalytics& _analytics;
};

// For a vendor that only counts revenue.
class CompletedPurchasesOnly : public IAnalyticsInAppPurchases {
public:
    // These are final, so a subclass cannot report the earlier steps or errors. LogPurchaseSuccess
    // stays pure, and a concrete subclass has to implement it.
    void LogStoreShow() final {}
    void LogOfferShow(std::string_view, std::string_view, std::string_view) final {}
    void LogPurchaseInit(const FormattedPurchaseInfo&) final {}
    void LogPurchaseError(const FormattedPurchaseInfo&, std::string_view) final {}
};

} // namespace pindra::sdk
