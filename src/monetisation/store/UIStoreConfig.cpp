#include "monetisation/store/UIStoreConfig.h"

namespace pindra::monetisation {

std::string UIStoreConfig::GetPopupMessage(PurchaseResultMessageType messageType) const {
    using enum PurchaseResultMessageType;
    switch (messageType) {
    case PurchaseSuccess:
        return LocalizedPurchaseSuccess.Text();
    case PurchaseFailed:
        return LocalizedPurchaseFailed.Text();
    case RestorePurchasesSuccess:
        return LocalizedRestoreSuccess.Text();
    case RestorePurchasesFailed:
        return LocalizedRestoreFailed.Text();
    case NoInternet:
        return LocalizedNoInternet.Text();
    case AuthenticationRequired:
        return LocalizedAuthenticationRequired.Text();
    case None:
        break;
    }
    return {};
}

} // namespace pindra::monetisation
