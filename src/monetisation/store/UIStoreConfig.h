#pragma once

#include "framework/text/UIUtility.h"
#include "monetisation/store/PurchaseMessages.h"

namespace pindra::monetisation {

// How the store presents itself.
struct UIStoreConfig {
    // Empty for `None`.
    std::string GetPopupMessage(PurchaseResultMessageType messageType) const;

    UILocalizationConfig LocalizationConfig;

    LocalizedString LocalizedPurchaseSuccess{"store.message.purchase_success"};
    LocalizedString LocalizedPurchaseFailed{"store.message.purchase_failed"};
    LocalizedString LocalizedRestoreSuccess{"store.message.restore_success"};
    LocalizedString LocalizedRestoreFailed{"store.message.restore_failed"};
    LocalizedString LocalizedNoInternet{"store.message.no_internet"};
    LocalizedString LocalizedAuthenticationRequired{"store.message.authentication_required"};
};

} // namespace pindra::monetisation
