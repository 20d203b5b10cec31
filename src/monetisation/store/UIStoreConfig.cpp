/*
 * Builds the store's scene objects from the catalogue and picks the text for a purchase's outcome.
 * Each group is matched by id to its view in GroupList, then gets a header, as many full rows as
 * its products fill, and a padding line; one bottom line ends the whole list. The order of the
 * Instantiate calls is the order in which the parent receives the pieces.
 */
#include "monetisation/store/UIStoreConfig.h"

#include "monetisation/store/UIStoreProductsContainer.h"

namespace pindra::monetisation {

void UIStoreConfig::FillStoreContent(std::span<const StoreGroupConfig> groupConfigs, SceneObject& parent,
                                     bool isInsideScreen) const {
    for (const StoreGroupConfig& group : groupConfigs)
        FillGroup(group, parent, isInsideScreen);
    parent.Instantiate("BottomLine", BottomLineViewObject);
}

void UIStoreConfig::FillGroup(const StoreGroupConfig& groupConfig, SceneObject& parent, bool isInsideScreen) const {
    // The first view with the group's id wins; without one, not even the header or the padding is
    // added.
    const auto view = std::ranges::find(GroupList, groupConfig.GroupId, &UIStoreGroupConfig::StoreGroupId);
    if (view == GroupList.end())
        return;

    parent.Instantiate("Header", view->HeaderViewObject);
    // The span shrinks from the front by one row at a time. Seven products in rows of three fill
    // two rows; the third row is built, finds one product for its three slots and is removed, so
    // the seventh product has no card.
    for (std::span<const StoreProductConfig> products = groupConfig.ProductList; !products.empty();) {
        // Only a row that is built can tell how many slots it has.
        SceneObject& object = parent.Instantiate("Row", view->ProductsContainerViewObject);
        auto& row = object.RequireComponent<UIStoreProductsContainer>();
        // A row without slots must stop the loop too, since it would never shorten the span.
        if (row.ProductsCount() == 0 || row.ProductsCount() > products.size()) {
            object.SetActive(false);
            object.Destroy();
            break;
        }
        for (std::size_t slot = 0; slot < row.ProductsCount(); ++slot)
            row.SetupProduct(slot, products[slot], isInsideScreen);
        products = products.subspan(row.ProductsCount());
    }
    parent.Instantiate("PaddingLine", PaddingLineViewObject);
}

std::string UIStoreConfig::GetPopupMessage(PurchaseResultMessageType messageType) const {
    using enum PurchaseResultMessageType;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a message type added later.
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
