#pragma once

#include "monetisation/analytics/IAnalyticsSender.h"

namespace pindra::monetisation {

// Sends through the publisher SDK: plain events to the vendors named, levels and purchases to all of them. A vendor
// that the SDK has not bound is passed over.
class AnalyticsSenderVossel final : public IAnalyticsSender {
public:
    void SendEvent(std::string_view eventName, const sdk::EventProperties& properties,
                   AnalyticsRecipients recipients) override;
    void NotifyLevelStart(const sdk::EventProperties& properties) override;
    void NotifyLevelCompleted(const sdk::EventProperties& properties, bool completed) override;
    void PurchaseSuccess(const sdk::PurchaseInfo& purchase, const sdk::PurchaseTransaction& transaction) override;
    void StoreShow() override;
    void PurchaseInitiate(const sdk::PurchaseInfo& purchase) override;
    void PurchaseError(const sdk::PurchaseInfo& purchase, std::string_view errorMessage) override;
};

} // namespace pindra::monetisation
