/*
 * Holds the preference keys as fixed texts, one set for whole records and one for the single
 * values that came before them. The texts address data that is already stored, so changing one
 * leaves the old data behind under the former key, while the constant names may change freely.
 */
#pragma once

#include "framework/Basics.h"

#include <string_view>

namespace pindra::framework {

// The preference keys of the game's records.
namespace SaveDataKey {

// A record's key also selects its converters in SaveLoadService, so the model and its SaveRecord
// must use the same one. No two records may share a text, or they would overwrite each other.
inline constexpr std::string_view SaveDataCoins = "SaveDataCoins";
inline constexpr std::string_view SaveDataLives = "SaveDataLives";
inline constexpr std::string_view SaveDataBoosters = "SaveDataBoosters";
inline constexpr std::string_view SaveDataAds = "SaveDataAds";
inline constexpr std::string_view SaveDataOffers = "SaveDataOffers";
inline constexpr std::string_view SaveDataProgressLevel = "SaveDataProgressLevel";
inline constexpr std::string_view SaveDataProgressFeatures = "SaveDataProgressFeatures";
inline constexpr std::string_view SaveDataMetaLocations = "SaveDataMetaLocations";
inline constexpr std::string_view SaveDataVibrations = "SaveDataVibrations";
inline constexpr std::string_view SaveDataWinStreak = "SaveDataWinStreak";

} // namespace SaveDataKey

// Earlier releases kept each value under a key of its own, named like the record member that now holds it.
namespace SavesOldKey {

// The "Key" ending belongs to the constant, not to the text. No text here equals a record key, so
// "Coins" and "SaveDataCoins" can be stored side by side.
inline constexpr std::string_view IsNoAdsActivatedKey = "IsNoAdsActivated";
inline constexpr std::string_view AdsPassedDelayInSecKey = "AdsPassedDelayInSec";
inline constexpr std::string_view LastSeenBoosterUnlockOnLevelNumberKey = "LastSeenBoosterUnlockOnLevelNumber";
inline constexpr std::string_view CoinsKey = "Coins";
inline constexpr std::string_view LivesKey = "Lives";
inline constexpr std::string_view NextLiveRefillCompleteTimeKey = "NextLiveRefillCompleteTime";
inline constexpr std::string_view LivesInfinityEndTimeKey = "LivesInfinityEndTime";
inline constexpr std::string_view LivesInfinityAppliedDurationInSecKey = "LivesInfinityAppliedDurationInSec";
inline constexpr std::string_view LastSeenFeatureUnlockOnLevelNumberKey = "LastSeenFeatureUnlockOnLevelNumber";
inline constexpr std::string_view LevelNumberKey = "LevelNumber";

} // namespace SavesOldKey
} // namespace pindra::framework
