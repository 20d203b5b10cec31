#pragma once

#include "monetisation/offers/OffersConfig.h"
#include "monetisation/store/StoreIds.h"

namespace pindra::monetisation {

struct StoreGroupConfig {
    static constexpr std::array RequiredFields{"GroupId"};

    std::string GroupId;
    std::vector<StoreProductConfig> ProductList;
};
BOOST_DESCRIBE_STRUCT(StoreGroupConfig, (), (GroupId, ProductList))

using ProductPurchaseConfig = services::ProductDefinition;

// The catalogue: the store's groups, in the order in which they show, and the products of the five kinds of offer.
struct StoreConfig {
    void Validate(const JsonField& at) const;

    // Null for an unknown id. The groups are searched before the offers.
    const StoreProductConfig* GetProductConfig(std::string_view productId) const;

    // What to register with the store, in the same order. An id that is listed twice comes twice.
    std::vector<ProductPurchaseConfig> GetProductPurchaseList() const;

    // Passed on to the analytics vendors that validate receipts.
    std::string GooglePlayAppPublicKey;

    std::vector<StoreGroupConfig> GroupList;
    int BlockOffersAfterPurchaseDurationInMin = 2880;

    monetisation::OffersConfigMainDaily OffersConfigMainDaily;
    monetisation::OffersConfigMainPermanent OffersConfigMainPermanent;
    monetisation::OffersConfigLoseHasLives OffersConfigLoseHasLives;
    monetisation::OffersConfigLoseNoLives OffersConfigLoseNoLives;
    monetisation::OffersConfigEnterLevel OffersConfigEnterLevel;
};
BOOST_DESCRIBE_STRUCT(StoreConfig, (),
                      (GooglePlayAppPublicKey, GroupList, BlockOffersAfterPurchaseDurationInMin, OffersConfigMainDaily,
                       OffersConfigMainPermanent, OffersConfigLoseHasLives, OffersConfigLoseNoLives,
                       OffersConfigEnterLevel))

} // namespace pindra::monetisation
