/*
 * Spells each panel's id once, so that the flows which open a panel and the checks in
 * `Whereabouts` agree on it. The ids are character arrays, which convert implicitly both to the
 * `std::string` and to the `std::string_view` parameters used there. They are compared by content,
 * so each text has to stay unique among the popups.
 */
#pragma once

// The ids by which the `UI` root opens screens and popups.
namespace pindra::economy {

namespace ScreenName {

inline constexpr char LoadingScreen[] = "LoadingScreen";
inline constexpr char MainScreen[] = "MainScreen";
inline constexpr char GameScreen[] = "GameScreen";
inline constexpr char WinScreen[] = "WinScreen";
inline constexpr char StoreScreen[] = "StoreScreen";
inline constexpr char PreLoadingScreen[] = "PreLoadingScreen";
inline constexpr char EmptyScreen[] = "EmptyScreen";
inline constexpr char MetaLocationsScreen[] = "MetaLocationsScreen";
inline constexpr char WinStreakScreen[] = "WinStreakScreen";

} // namespace ScreenName

namespace PopupName {

inline constexpr char LosePopup[] = "LosePopup";
// `Whereabouts::MoveTo` leaves this one, `MessagePopup` and `AcquireSingleRewardPopup` open; any
// other popup is closed when the player changes place.
inline constexpr char LoadingPopup[] = "LoadingPopup";
inline constexpr char StorePopup[] = "StorePopup";
inline constexpr char OutOfLivesPopup[] = "OutOfLivesPopup";
inline constexpr char LoseLivePopup[] = "LoseLivePopup";
inline constexpr char AcquireBoosterPopup[] = "AcquireBoosterPopup";
inline constexpr char BoosterUnlockedPopup[] = "BoosterUnlockedPopup";
// Not counted as being in the way when `Whereabouts` checks for shown popups.
inline constexpr char MessagePopup[] = "MessagePopup";
inline constexpr char ProgressFeatureUnlockedPopup[] = "ProgressFeatureUnlockedPopup";
inline constexpr char SettingsPopup[] = "SettingsPopup";
inline constexpr char DifficultLevelPopup[] = "DifficultLevelPopup";
inline constexpr char MainDailyOfferPopup[] = "MainDailyOfferPopup";
inline constexpr char EnterLevelOfferPopup[] = "EnterLevelOfferPopup";
inline constexpr char MainPermanentOfferPopup[] = "MainPermanentOfferPopup";
inline constexpr char LoseWinStreakProgressPopup[] = "LoseWinStreakProgressPopup";
inline constexpr char AcquireSingleRewardPopup[] = "AcquireSingleRewardPopup";
inline constexpr char WinStreakRewardPopup[] = "WinStreakRewardPopup";

} // namespace PopupName

} // namespace pindra::economy
