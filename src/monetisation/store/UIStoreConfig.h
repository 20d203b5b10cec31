#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/text/UIUtility.h"
#include "monetisation/store/PurchaseMessages.h"
#include "monetisation/store/StoreConfig.h"

namespace pindra::monetisation {

// How one group of the catalogue is laid out.
struct UIStoreGroupConfig {
    std::string StoreGroupId;
    Template HeaderViewObject;
    Template ProductsContainerViewObject; // A row: a `UIStoreProductsContainer` with at least one slot.
};

// How the store presents itself.
struct UIStoreConfig {
    // A group without a view is left out, and so are the products that do not fill a whole row.
    void FillStoreContent(std::span<const StoreGroupConfig> groupConfigs, SceneObject& parent,
                          bool isInsideScreen) const;
    void FillGroup(const StoreGroupConfig& groupConfig, SceneObject& parent, bool isInsideScreen) const;

    // Empty for `None`.
    std::string GetPopupMessage(PurchaseResultMessageType messageType) const;

    std::vector<UIStoreGroupConfig> GroupList;
    Template PaddingLineViewObject; // After each group.
    Template BottomLineViewObject;  // After the last.

    UILocalizationConfig LocalizationConfig;

    LocalizedString LocalizedPurchaseSuccess{"store.message.purchase_success"};
    LocalizedString LocalizedPurchaseFailed{"store.message.purchase_failed"};
    LocalizedString LocalizedRestoreSuccess{"store.message.restore_success"};
    LocalizedString LocalizedRestoreFailed{"store.message.restore_failed"};
    LocalizedString LocalizedNoInternet{"store.message.no_internet"};
    LocalizedString LocalizedAuthenticationRequired{"store.message.authentication_required"};
};

} // namespace pindra::monetisation
