/*
 * Holds the cards of one row, and tells the code that lays out a group how many products the row
 * takes.
 */
#pragma once

#include "monetisation/store/StoreIds.h"
#include "monetisation/store/UIStoreProduct.h"

namespace pindra::monetisation {

// A row of the store.
class UIStoreProductsContainer final : public Component {
public:
    explicit UIStoreProductsContainer(std::vector<Ref<UIStoreProduct>> products) : _products(std::move(products)) {}

    std::size_t ProductsCount() const { return _products.size(); }

    void SetupProduct(std::size_t index, const StoreProductConfig& productConfig, bool isInsideScreen) {
        // Indices run from 0 to ProductsCount() - 1; at() throws std::out_of_range beyond that.
        _products.at(index)->Setup(productConfig, PurchasePlaceId::Store, isInsideScreen);
    }

private:
    std::vector<Ref<UIStoreProduct>> _products;
};

} // namespace pindra::monetisation
