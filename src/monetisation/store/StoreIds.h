#pragma once

namespace pindra::monetisation {

// The products of the store's groups. The catalogue in config/economy.json has the last word on them.
namespace StoreProductId {

inline constexpr char NoAds[] = "game.pindra.no_ads";
inline constexpr char NoAdsPack[] = "game.pindra.no_ads_pack";
inline constexpr char StarterKit[] = ""; // Not on sale.
inline constexpr char BundlePack1_Small[] = "game.pindra.small_kit";
inline constexpr char BundlePack2_Medium[] = "game.pindra.medium_kit";
inline constexpr char BundlePack3_Large[] = "game.pindra.large_kit";
inline constexpr char CoinsPack1_Mini[] = "game.pindra.mini_coins_pack";
inline constexpr char CoinsPack2_Small[] = "game.pindra.small_coins_pack";
inline constexpr char CoinsPack3_Medium[] = "game.pindra.medium_coins_pack";
inline constexpr char CoinsPack4_Large[] = "game.pindra.large_coins_pack";
inline constexpr char CoinsPack5_Ultra[] = "game.pindra.ultra_coins_pack";
inline constexpr char CoinsPack6_Legendary[] = "game.pindra.legendary_coins_pack";

} // namespace StoreProductId

// Where a purchase was started.
namespace PurchasePlaceId {

inline constexpr char Store[] = "store";
inline constexpr char OfferMainDaily[] = "special_offer_daily_main_screen";
inline constexpr char OfferMainPermanent[] = "special_offer_permanent_main_screen";
inline constexpr char OfferLosePopupHasLives[] = "special_offer_lose_screen";
inline constexpr char OfferLosePopupNoLives[] = "special_offer_lose_screen_not_enough_life";
inline constexpr char OfferEnterLevel[] = "special_offer_in_game_after_boost";

} // namespace PurchasePlaceId

namespace StoreGroupId {

inline constexpr char NoAds[] = "NoAds";
inline constexpr char Bundles[] = "Bundles";
inline constexpr char Coins[] = "Coins";

} // namespace StoreGroupId
} // namespace pindra::monetisation
