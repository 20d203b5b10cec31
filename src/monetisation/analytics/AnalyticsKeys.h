/*
 * Fixes the texts that analytics events are made of: the event names, the keys of their properties
 * and the values that go under those keys. AnalyticsWrapperService writes level properties under
 * these keys and AnalyticsSenderVossel reads them back by the same constants, so the two cannot
 * drift apart in spelling. The functions at the end build values that depend on an argument and
 * return a new string, which does not rely on the view passed in. Changing a text changes the data
 * that is sent, not just a name in the code.
 */
#pragma once

#include <string>
#include <string_view>

namespace pindra::monetisation {

namespace AnalyticsEventKey {

inline constexpr char GameLeaveLevel[] = "game_leave_level";
inline constexpr char GameRestartLevel[] = "game_restart_level";
inline constexpr char VirtualCurrencySpend[] = "virtual_currency_spend";
inline constexpr char VirtualCurrencyEarn[] = "virtual_currency_earn";
inline constexpr char CompleteShowRewarded[] = "complete_show_rewarded";
inline constexpr char CompleteShowInterstitial[] = "complete_show_interstitial";
inline constexpr char SpecialOfferShow[] = "special_offer_show";
inline constexpr char SpecialOfferPurchased[] = "special_offer_purchased";
inline constexpr char Purchase[] = "purchase";
inline constexpr char MetaEnter[] = "meta_enter";
inline constexpr char PressBuildButton[] = "press_build_button";
inline constexpr char LocationCompleted[] = "location_completed";

} // namespace AnalyticsEventKey

namespace AnalyticsParameterKey {

// Must hold an integer on level starts and ends, where AnalyticsSenderVossel reads it back as
// std::int64_t.
inline constexpr char LevelNumber[] = "level_number";
inline constexpr char LevelId[] = "level_id";
inline constexpr char Name[] = "name";
inline constexpr char Placement[] = "placement";
// In a currency event this is the amount before the change, and the change itself goes under
// Value: 100 held and a delta of 20 are sent as 100 and 20, not as 120.
inline constexpr char CurrentValue[] = "current_value";
inline constexpr char Value[] = "value";
inline constexpr char IdInApp[] = "id_in_app";
inline constexpr char LocationId[] = "location_id";

} // namespace AnalyticsParameterKey

// The names of currencies, and the places where they are earned and spent.
namespace AnalyticsValueKey {

// The level number is appended in decimal, so level 12 has the id "id_level_12".
inline constexpr char LevelIdPrefix[] = "id_level_";
inline constexpr char Lives[] = "lives";
inline constexpr char Coins[] = "coins";
inline constexpr char OutOfLives[] = "out_of_lives";
inline constexpr char OutOfLivesCoins[] = "out_of_lives_coins";
inline constexpr char OutOfLivesAds[] = "out_of_lives_ads";
inline constexpr char LevelRestart[] = "level_restart";
inline constexpr char LevelExit[] = "level_exit";
inline constexpr char LevelCompleted[] = "level_completed";
inline constexpr char WinGetXCoins[] = "win_get_x_coins";
inline constexpr char WinStreakReward[] = "win_streak_reward";
inline constexpr char InterRewardRestart[] = "inter_reward_restart";
inline constexpr char InterRewardWinScreen[] = "inter_reward_winscreen";
inline constexpr char InterRewardExitLevelSettings[] = "inter_reward_exit_level_settings";
inline constexpr char InterRewardExitLevelLosePopup[] = "inter_reward_exit_level_lose_popup";

// The count that stands for infinite lives.
inline constexpr int InfinityAsNumber = 1'000'000;

std::string GetBoostValue(std::string_view boosterId);
std::string GetBoostPlacementValueBuy(std::string_view boosterId);
std::string GetBoostPlacementValueBuyPerAds(std::string_view boosterId);
std::string GetBoostPlacementValueUnlock(std::string_view boosterId);
std::string GetKeepPlayingValue(std::string_view loseReasonId);
std::string GetShopValue(std::string_view productId);
std::string GetInfiniteLivesStoppedValue(int spentInfinityDurationInSec);

} // namespace AnalyticsValueKey

} // namespace pindra::monetisation
