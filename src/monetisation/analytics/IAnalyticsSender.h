/*
 * Separates the making of events from their delivery: AnalyticsWrapperService calls the interface,
 * and an implementation decides where the data goes. Plain events carry their own name and
 * recipients, while levels, purchases and store showings have methods of their own and leave the
 * choice of recipients to the implementation.
 */
#pragma once

#include "sdk/analytics/EventProperties.h"
#include "sdk/analytics/purchases/IAnalyticsInAppPurchasesService.h"

namespace pindra::monetisation {

// With nothing set, an event goes to both; a caller narrows it by turning a flag off.
struct AnalyticsRecipients {
    bool isTelvio = true;
    bool isAppMetrica = true;
};

// Where the game's events go. The properties of a level hold its "level_number" and "level_id".
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;

    virtual void SendEvent(std::string_view eventName, const sdk::EventProperties& properties,
                           AnalyticsRecipients recipients) = 0;
    virtual void NotifyLevelStart(const sdk::EventProperties& properties) = 0;
    // Covers both ends of a level: `completed` is true for a win and false for a failure.
    virtual void NotifyLevelCompleted(const sdk::EventProperties& properties, bool completed) = 0;
    virtual void PurchaseSuccess(const sdk::PurchaseInfo& purchase, const sdk::PurchaseTransaction& transaction) = 0;
    virtual void StoreShow() = 0;
    virtual void PurchaseInitiate(const sdk::PurchaseInfo& purchase) = 0;
    virtual void PurchaseError(const sdk::PurchaseInfo& purchase, std::string_view errorMessage) = 0;
};

// Sends nothing.
class AnalyticsSenderMock : public IAnalyticsSender {
public:
    // The empty bodies let game code report as usual, with no SDK behind the interface.
    void SendEvent(std::string_view, const sdk::EventProperties&, AnalyticsRecipients) override {}
    void NotifyLevelStart(const sdk::EventProperties&) override {}
    void NotifyLevelCompleted(const sdk::EventProperties&, bool) override {}
    void PurchaseSuccess(const sdk::PurchaseInfo&, const sdk::PurchaseTransaction&) override {}
    void StoreShow() override {}
    void PurchaseInitiate(const sdk::PurchaseInfo&) override {}
    void PurchaseError(const sdk::PurchaseInfo&, std::string_view) override {}
};

} // namespace pindra::monetisation
