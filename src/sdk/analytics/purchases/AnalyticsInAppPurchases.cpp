/*
 * Turns store and purchase steps into events for one analytics object. The three purchase events
 * share one helper, which puts what is particular to the outcome between the placement and the
 * product's details, so they all describe a product with the same keys.
 */
#include "sdk/analytics/purchases/AnalyticsInAppPurchases.h"

#include "sdk/analytics/IAnalytics.h"

namespace pindra::sdk {

void AnalyticsInAppPurchases::LogStoreShow() {
    _analytics.SendEvent("iap_open_store", {});
}

void AnalyticsInAppPurchases::LogOfferShow(std::string_view offerType, std::string_view offerName,
                                           std::string_view productName) {
    _analytics.SendEvent("iap_offer", {{"type_offer", offerType}, {"offer_name", offerName}, {"product", productName}});
}

void AnalyticsInAppPurchases::LogPurchaseInit(const FormattedPurchaseInfo& purchase) {
    Send("iap_buy", purchase, {});
}

void AnalyticsInAppPurchases::LogPurchaseSuccess(const FormattedPurchaseInfo& purchase,
                                                 const PurchaseTransaction& transaction) {
    // Only the id is taken from the transaction; the receipt and signature stay out of the event.
    Send("iap_buy_ok", purchase, {{"tr_id", transaction.transactionId}});
}

void AnalyticsInAppPurchases::LogPurchaseError(const FormattedPurchaseInfo& purchase, std::string_view errorMessage) {
    Send("iap_buy_error", purchase, {{"error_text", errorMessage}});
}

void AnalyticsInAppPurchases::Send(std::string_view eventName, const FormattedPurchaseInfo& purchase,
                                   const EventProperties& outcome) const {
    // Prices arrive as formatted text and are sent as such: a price of "4.99" stays a string.
    EventProperties properties{{"placement", purchase.placement}};
    properties.AddAll(outcome);
    properties.AddAll({{"sku", purchase.productId},
                       {"product", purchase.productName},
                       {"cur", purchase.currencyCode},
                       {"amt_cur", purchase.localizedPrice},
                       {"amt_usd", purchase.realPrice}});
    _analytics.SendEvent(eventName, properties);
}

} // namespace pindra::sdk
