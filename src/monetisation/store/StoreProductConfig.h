#pragma once

#include "economy/rewards/RewardConfig.h"
#include "services/store/IStore.h"

namespace pindra::monetisation {

// Something that is sold for money: a reward, and perhaps the end of advertising.
struct StoreProductConfig : economy::RewardConfig {
    // The currency of prices that are worked out from `DefaultPriceString`.
    static constexpr char DefaultIsoCurrencyCode[] = "$";
    static constexpr std::array RequiredFields{"ProductId", "DefaultPriceString"};

    // A product outside the catalogue, for previews. It has no id and cannot be bought.
    static StoreProductConfig Create(LocalizedString title, std::string defaultPriceString, bool noAds, int coinsCount,
                                     int livesInfinityInSec, std::vector<economy::BoosterCountConfig> boosters,
                                     int discount);

    void Validate(const JsonField& at) const;

    // Of a purchase that the store delivers again, only no-ads is granted.
    void Acquire(bool isRestored) const;
    static void AcquireNoAds();

    std::optional<int> TryGetDiscount() const { return Discount > 0 ? std::optional(Discount) : std::nullopt; }

    // 0 for a text that is no number.
    float GetDefaultPriceAsFloat() const;

    std::string ProductId;
    services::ProductType ProductType = services::ProductType::Consumable;

    // Shown until the store has told its own price: "$0.99".
    std::string DefaultPriceString;
    LocalizedString Title;
    Sprite Picture; // Optional.

    // In percent.
    int Discount = 0;
    bool NoAds = false;
};
BOOST_DESCRIBE_STRUCT(StoreProductConfig, (economy::RewardConfig),
                      (ProductId, ProductType, DefaultPriceString, Title, Picture, Discount, NoAds))

// The first product with that id, or null.
const StoreProductConfig* FindProduct(std::span<const StoreProductConfig> products, std::string_view productId);

} // namespace pindra::monetisation
