#pragma once

#include "monetisation/store/StoreProductConfig.h"

namespace pindra::monetisation {

class OffersIdPoolProvider;
class PoolPickOrderProvider;

// One kind of special offer: its products, the pool of ids that it picks from, and when it may show.
struct OffersConfig {
    enum class PoolPickOrderType { None, OneByOne, Random };
    BOOST_DESCRIBE_NESTED_ENUM(PoolPickOrderType, None, OneByOne, Random)

    struct Pick {
        std::string productId;
        int index = 0;
    };

    // Nothing from an empty pool or with the order `None`. Before the first pick the previous index is -1.
    std::optional<Pick> TryGetNextOffer(int previousOfferIndex) const;

    std::vector<std::string> GetCurrentOffersIdPool() const;
    PoolPickOrderType GetCurrentPoolPickOrder() const;

    std::vector<StoreProductConfig> ProductList;

    // May name any product of the catalogue.
    std::vector<std::string> DefaultOffersIdPool;
    PoolPickOrderType DefaultPoolPickOrder = PoolPickOrderType::OneByOne;

    int ActivateOffersFromLevelNumber = 0;

    // Every cooldown ends at midnight at the latest.
    int CooldownDurationInMin = 0;

    // Set by code, in place of the defaults.
    std::shared_ptr<const OffersIdPoolProvider> offersIdPoolProvider;
    std::shared_ptr<const PoolPickOrderProvider> poolPickOrderProvider;
};
BOOST_DESCRIBE_STRUCT(OffersConfig, (),
                      (ProductList, DefaultOffersIdPool, DefaultPoolPickOrder, ActivateOffersFromLevelNumber,
                       CooldownDurationInMin))

class OffersIdPoolProvider {
public:
    virtual ~OffersIdPoolProvider() = default;
    virtual std::vector<std::string> GetOffersIdPool() const = 0;
};

class PoolPickOrderProvider {
public:
    virtual ~PoolPickOrderProvider() = default;
    virtual OffersConfig::PoolPickOrderType GetPoolPickOrder() const = 0;
};

struct OffersConfigMainDaily : OffersConfig {
    int DefaultExpireDurationInMin = 120;
};
BOOST_DESCRIBE_STRUCT(OffersConfigMainDaily, (OffersConfig), (DefaultExpireDurationInMin))

using OffersConfigMainPermanent = OffersConfig;

struct OffersConfigLose : OffersConfig {
    // Counted losses to one offer.
    int RequiredShowPopupCount = 3;
};
BOOST_DESCRIBE_STRUCT(OffersConfigLose, (OffersConfig), (RequiredShowPopupCount))

using OffersConfigLoseHasLives = OffersConfigLose;
using OffersConfigLoseNoLives = OffersConfigLose;

struct OffersConfigEnterLevel : OffersConfig {
    int RequiredLevelsInterval = 3;
};
BOOST_DESCRIBE_STRUCT(OffersConfigEnterLevel, (OffersConfig), (RequiredLevelsInterval))

} // namespace pindra::monetisation
