/*
 * Fills and shows whichever of two cards fits the product, and hides the other.
 */
#include "monetisation/offers/UIOfferViewWrapper.h"

#include "monetisation/store/UIStoreProduct.h"

namespace pindra::monetisation {

void UIOfferViewWrapperDefault::Setup(const StoreProductConfig& productConfig, std::string_view purchasePlace,
                                      bool isInsideScreen) {
    // Both are hidden first, so a second Setup with another product leaves no earlier card behind.
    _parts.offerView3ItemsLayout->Object().SetActive(false);
    _parts.offerView4ItemsLayout->Object().SetActive(false);

    // Coins, lives and boosters without NoAds still get the three-item card.
    const bool hasFourItems = productConfig.NoAds && productConfig.TryGetCoins() &&
                              productConfig.TryGetInfinityLives() && !productConfig.Boosters.empty();
    UIStoreProduct& card = hasFourItems ? *_parts.offerView4ItemsLayout : *_parts.offerView3ItemsLayout;
    card.Setup(productConfig, purchasePlace, isInsideScreen);
    card.Object().SetActive(true);
}

} // namespace pindra::monetisation
