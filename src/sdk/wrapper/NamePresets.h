/*
 * Lists ready-made strings in three groups: screens, actions on them, and currencies. The groups
 * are separate namespaces because some names, such as `Store` and `NoAds`, occur as both a screen
 * and an action. Each constant is a plain `const char*`, so compare the text and not the pointers.
 */
#pragma once

// Names that the SDK suggests for the game's screen and currency reports.
namespace pindra::sdk {

namespace ScreenNamePresets {

// The string, not the identifier, is what ends up in a report, so changing one splits its data
// from what was reported before. Words are joined by an underscore, as in "money_box", but
// `LiveOps` is "liveops".
inline constexpr const char* Main = "main";
inline constexpr const char* Game = "game";
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
inline constexpr const char* Meta = "meta";
inline constexpr const char* Store = "store";
inline constexpr const char* LiveOps = "liveops";
inline constexpr const char* Settings = "settings";
inline constexpr const char* MoneyBox = "money_box";
inline constexpr const char* DailyBonus = "daily_bonus";
inline constexpr const char* Boss = "boss";
inline constexpr const char* BossWin = "boss_win";
inline constexpr const char* NoAds = "no_ads";
inline constexpr const char* RateUs = "rate_us";

} // namespace ScreenNamePresets

namespace ScreenActionPresets {

// Here `Store`, `Meta`, `Settings` and `NoAds` carry the same text as the screens of those names,
// so only the place where a value is passed tells a screen from an action.
inline constexpr const char* Close = "close";
inline constexpr const char* Store = "store";
inline constexpr const char* Meta = "meta";
inline constexpr const char* Settings = "settings";
inline constexpr const char* NoAds = "no_ads";
inline constexpr const char* Claim = "claim";
inline constexpr const char* Continue = "continue";
inline constexpr const char* GetMoney = "get_money";
inline constexpr const char* GetRewarded = "get_rewarded";
inline constexpr const char* LoseIt = "lose_it";
inline constexpr const char* Open = "open";
inline constexpr const char* OpenZone = "open_zone";
inline constexpr const char* ScrollPages = "scroll_pages";
inline constexpr const char* SelectWeapon = "select_weapon";
inline constexpr const char* TryAgain = "try_again";
inline constexpr const char* VibrationOn = "vibration_on";
inline constexpr const char* VibrationOff = "vibration_off";

} // namespace ScreenActionPresets

namespace CurrencyNamePresets {

// Plural and in lower case throughout, so a currency added here should follow suit.
inline constexpr const char* Coins = "coins";
inline constexpr const char* Dollars = "dollars";
inline constexpr const char* Diamonds = "diamonds";
inline constexpr const char* Banknotes = "banknotes";
inline constexpr const char* Stars = "stars";
inline constexpr const char* Hammers = "hammers";

} // namespace CurrencyNamePresets

} // namespace pindra::sdk
