#pragma once

#include "engine/core/Basics.h"

#include <memory>
#include <string>
#include <string_view>

namespace pindra::sdk {

// What is bought, where and for how much.
template <class Price>
struct BasicPurchaseInfo {
    std::string placement;
    std::string productId;
    std::string productName;
    std::string currencyCode;
    Price localizedPrice{};
    Price realPrice{}; // In US dollars.
};

// The game reports numbers. The vendors get text with two decimals.
using PurchaseInfo = BasicPurchaseInfo<float>;
using FormattedPurchaseInfo = BasicPurchaseInfo<std::string>;

// The store's side of a completed purchase. The receipt, the key, the signature and the JSON are for a vendor's
// validation alone: never log them or put them in an event.
struct PurchaseTransaction {
    std::string transactionId;
    std::string productType;
    std::string receipt;
    bool isSandbox = false;
    std::string googlePlayAppPublicKey;
    std::string androidPurchaseSignature;
    std::string androidPurchaseJson;
};

class IAnalyticsInAppPurchases {
public:
    virtual ~IAnalyticsInAppPurchases() = default;

    virtual void LogStoreShow() = 0;
    virtual void LogOfferShow(std::string_view offerType, std::string_view offerName, std::string_view productName) = 0;
    virtual void LogPurchaseInit(const FormattedPurchaseInfo& purchase) = 0;
    virtual void LogPurchaseSuccess(const FormattedPurchaseInfo& purchase, const PurchaseTransaction& transaction) = 0;
    virtual void LogPurchaseError(const FormattedPurchaseInfo& purchase, std::string_view errorMessage) = 0;
};

class IAnalyticsInAppPurchasesService : public IAnalyticsInAppPurchases {
public:
    virtual void AddAnalyticsInAppPurchases(std::shared_ptr<IAnalyticsInAppPurchases> analyticsInAppPurchases) = 0;
};

} // namespace pindra::sdk
