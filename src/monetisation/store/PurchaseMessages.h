#pragma once

#include <string>

namespace pindra::monetisation {

// What the player is told about a purchase.
enum class PurchaseResultMessageType {
    None,
    PurchaseSuccess,
    PurchaseFailed,
    RestorePurchasesSuccess,
    RestorePurchasesFailed,
    NoInternet,
    AuthenticationRequired,
};

// A purchase that the player started in this run has been granted. It is sent before the player is told.
struct MessagePurchaseCompletedSuccessfully {
    std::string productId;
    std::string purchasePlace;
};

} // namespace pindra::monetisation
