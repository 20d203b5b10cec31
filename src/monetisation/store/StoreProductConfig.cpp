/*
 * Grants the contents of a product and reads its catalogue price as a number. Acquire takes two
 * paths: no-ads goes through the static AcquireNoAds, and everything else through the base
 * RewardConfig, which a restored purchase skips. FindProduct is a plain linear search by id.
 */
#include "monetisation/store/StoreProductConfig.h"

#include "engine/storage/Preferences.h"
#include "framework/saves/SaveLoadService.h"
#include "monetisation/ads/BannerAdsService.h"
#include "monetisation/ads/SaveDataAds.h"
#include "monetisation/analytics/AnalyticsKeys.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pindra::monetisation {

StoreProductConfig StoreProductConfig::Create(LocalizedString title, std::string defaultPriceString, bool noAds,
                                              int coinsCount, int livesInfinityInSec,
                                              std::vector<economy::BoosterCountConfig> boosters, int discount) {
    StoreProductConfig product;
    product.Title = std::move(title);
    product.DefaultPriceString = std::move(defaultPriceString);
    product.NoAds = noAds;
    product.CoinsCount = coinsCount;
    product.LivesInfinityInSec = livesInfinityInSec;
    product.Boosters = std::move(boosters);
    product.Discount = discount;
    return product;
}

// 0 is allowed and means no discount, as TryGetDiscount then returns nothing; 100 is refused.
void StoreProductConfig::Validate(const JsonField& at) const {
    at["Discount"].Require(Discount >= 0 && Discount < 100, "a percentage from 0 to 99");
}

void StoreProductConfig::Acquire(bool isRestored) const {
    // Opened before the first grant and held to the end of the method, so it spans both no-ads and
    // the reward.
    const Preferences::Transaction wholeProduct;
    if (NoAds)
        AcquireNoAds();
    // Coins, boosters and lives are used up, so granting them on each restore would pay them out
    // again.
    if (!isRestored)
        RewardConfig::Acquire(AnalyticsValueKey::GetShopValue(ProductId));
}

void StoreProductConfig::AcquireNoAds() {
    ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->Data().IsNoAdsActivated.SetValue(true);
    // The flag above is set whether or not a banner service is found.
    if (BannerAdsService* const banner = FindService<BannerAdsService>())
        banner->HideBanner();
}

// Cleans the text step by step until from_chars can read all of it. "($1,299.50)" loses its "$"
// and comma, then its brackets become a minus, which gives -1299.5. Commas count as grouping, so
// decimals need a point.
float StoreProductConfig::GetDefaultPriceAsFloat() const {
    std::string text = DefaultPriceString;
    for (const std::string_view ignored : {"$", "¤", ","}) {
        for (std::size_t at = text.find(ignored); at != std::string::npos; at = text.find(ignored))
            text.erase(at, ignored.size());
    }
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);

    // A sign may stand on either side, and brackets mean a minus.
    if (text.starts_with('(') && text.ends_with(')'))
        text = '-' + text.substr(1, text.size() - 2);
    else if (text.ends_with('-') || text.ends_with('+'))
        std::rotate(text.begin(), text.end() - 1, text.end());
    // from_chars takes a leading minus but no plus.
    if (text.starts_with('+'))
        text.erase(0, 1);

    float price = 0;
    const char* const end = text.data() + text.size();
    // Text left after the number gives 0, and so do an empty text and a number too large for a
    // float, as both leave price untouched. from_chars also reads "inf" and "nan", which isfinite
    // turns away.
    return std::from_chars(text.data(), end, price).ptr == end && std::isfinite(price) ? price : 0;
}

// The result points into the caller's products and lives no longer than they do.
const StoreProductConfig* FindProduct(std::span<const StoreProductConfig> products, std::string_view productId) {
    const auto product = std::ranges::find(products, productId, &StoreProductConfig::ProductId);
    return product != products.end() ? &*product : nullptr;
}

} // namespace pindra::monetisation
