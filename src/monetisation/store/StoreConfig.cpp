/*
 * Searches and flattens the catalogue, which is spread over the store's groups and five offer
 * sections. ProductLists puts them all in one order, groups first, and both the lookup and the
 * list for the store walk that order. Validate uses the same lookup to check the ids that the
 * offers name.
 */
#include "monetisation/store/StoreConfig.h"

#include <cmath>

namespace pindra::monetisation {

namespace {

// Borrows the section from the store, so it must not outlive it. The name is the key under which
// Validate reports a problem.
struct OffersSection {
    std::string_view name;
    const OffersConfig& config;
};

std::array<OffersSection, 5> OffersSections(const StoreConfig& store) {
    return {{{"OffersConfigMainDaily", store.OffersConfigMainDaily},
             {"OffersConfigMainPermanent", store.OffersConfigMainPermanent},
             {"OffersConfigLoseHasLives", store.OffersConfigLoseHasLives},
             {"OffersConfigLoseNoLives", store.OffersConfigLoseNoLives},
             {"OffersConfigEnterLevel", store.OffersConfigEnterLevel}}};
}

// The spans point into the store's own lists, not copies, so they hold only while those lists are
// unchanged. A new kind of offer must be added to the sections above to be found or registered.
std::vector<std::span<const StoreProductConfig>> ProductLists(const StoreConfig& store) {
    std::vector<std::span<const StoreProductConfig>> lists;
    for (const StoreGroupConfig& group : store.GroupList)
        lists.emplace_back(group.ProductList);
    for (const OffersSection& section : OffersSections(store))
        lists.emplace_back(section.config.ProductList);
    return lists;
}

} // namespace

void StoreConfig::Validate(const JsonField& at) const {
    for (const auto& [name, config] : OffersSections(*this)) {
        for (std::size_t i = 0; i < config.DefaultOffersIdPool.size(); ++i) {
            // The whole catalogue is searched, so an offer's pool may name a product from a group
            // or from another offer.
            const bool isKnown = GetProductConfig(config.DefaultOffersIdPool[i]) != nullptr;
            at[name]["DefaultOffersIdPool"][i].Require(isKnown, "the id of a product in the catalogue");
        }
    }
}

const StoreProductConfig* StoreConfig::GetProductConfig(std::string_view productId) const {
    for (const auto products : ProductLists(*this)) {
        if (const StoreProductConfig* const product = FindProduct(products, productId))
            return product;
    }
    return nullptr;
}

std::vector<ProductPurchaseConfig> StoreConfig::GetProductPurchaseList() const {
    std::vector<ProductPurchaseConfig> list;
    for (const auto products : ProductLists(*this)) {
        for (const StoreProductConfig& product : products) {
            // Rounding to whole cents drops the error of a float: 4.9899998 becomes 499 cents and
            // then 4.99.
            const double cents = std::round(100.0 * product.GetDefaultPriceAsFloat());
            list.push_back({product.ProductId, product.ProductType, product.Title.Text(), cents / 100});
        }
    }
    return list;
}

} // namespace pindra::monetisation
