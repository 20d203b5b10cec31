/*
 * Names the places that ask for a vibration, as strings that tie the code to the entries of
 * config/vibrations.json. Code passes a name to `PlayHaptic`, the configuration turns it into a
 * type of vibration, and the service plays the pattern of that type. The names are gathered again
 * in `All`, against which the configured entries are checked. A new place therefore needs its
 * constant, its line in `All` and, to be felt, an entry in the configuration.
 */
#pragma once

#include "framework/ui/IHapticsPlayer.h"

#include <array>

namespace pindra::economy::VibrationPlaceId {

// The places in the interface that ask for feedback: `PlayHaptic(VibrationPlaceId::ClickedPause)`.

inline constexpr char ClickedSettings[] = "ClickedSettings";
// Names are compared exactly, upper and lower case included, so changing a text here means
// changing its configuration entry as well.
inline constexpr char ClickedOpenStore[] = "ClickedOpenStore";
inline constexpr char ClickedPlayLevel[] = "ClickedPlayLevel";
inline constexpr char ClickedOpenMetaLocations[] = "ClickedOpenMetaLocations";
inline constexpr char ClickedSwitchMetaLocation[] = "ClickedSwitchMetaLocation";
inline constexpr char ClickedBackInMetaLocations[] = "ClickedBackInMetaLocations";
inline constexpr char ClickedContinueInMetaLocations[] = "ClickedContinueInMetaLocations";
inline constexpr char SpendingMetaCurrency[] = "SpendingMetaCurrency";
inline constexpr char ClickedPurchase[] = "ClickedPurchase";
// Asked for as soon as the restart attempt is launched, without waiting for how it ends.
inline constexpr char ClickedRestart[] = "ClickedRestart";
inline constexpr char ClickedPause[] = "ClickedPause";
inline constexpr char ClickedGetUnlockedBooster[] = "ClickedGetUnlockedBooster";
inline constexpr char ClickedRequestUseBooster[] = "ClickedRequestUseBooster";
inline constexpr char ClickedRewardMultiplier[] = "ClickedRewardMultiplier";
inline constexpr char ClickedRewardRegular[] = "ClickedRewardRegular";
inline constexpr char ClickedKeepPlaying[] = "ClickedKeepPlaying";
inline constexpr char ClickedGiveUp[] = "ClickedGiveUp";
inline constexpr char ClickedOpenMainOffer[] = "ClickedOpenMainOffer";
inline constexpr char ClickedClosePopup[] = "ClickedClosePopup";
inline constexpr char ClickedEnterMainScreen[] = "ClickedEnterMainScreen";
inline constexpr char CoinsBounce[] = "CoinsBounce";
// Asked for after the new value of the switch is stored, so it can be felt when vibrations are
// turned on but not when they are turned off.
inline constexpr char ToggleVibration[] = "ToggleVibration";
// With four separate names the configuration can give each of these actions its own type of
// vibration, or silence one alone.
inline constexpr char GameplayActionPositive[] = "GameplayActionPositive";
inline constexpr char GameplayActionNegative[] = "GameplayActionNegative";
inline constexpr char GameplayActionPick[] = "GameplayActionPick";
inline constexpr char GameplayActionWrongTouch[] = "GameplayActionWrongTouch";

// `std::to_array` works out the length, so no count has to be kept in step. A constant left out of
// this list still compiles and can still be passed to the service, but a configuration entry for
// it is refused, so it stays silent.
inline constexpr auto All = std::to_array<std::string_view>({ClickedSettings,
                                                             ClickedOpenStore,
                                                             ClickedPlayLevel,
                                                             ClickedOpenMetaLocations,
                                                             ClickedSwitchMetaLocation,
                                                             ClickedBackInMetaLocations,
                                                             ClickedContinueInMetaLocations,
                                                             SpendingMetaCurrency,
                                                             ClickedPurchase,
                                                             ClickedRestart,
                                                             ClickedPause,
                                                             ClickedGetUnlockedBooster,
                                                             ClickedRequestUseBooster,
                                                             ClickedRewardMultiplier,
                                                             ClickedRewardRegular,
                                                             ClickedKeepPlaying,
                                                             ClickedGiveUp,
                                                             ClickedOpenMainOffer,
                                                             ClickedClosePopup,
                                                             ClickedEnterMainScreen,
                                                             CoinsBounce,
                                                             ToggleVibration,
                                                             GameplayActionPositive,
                                                             GameplayActionNegative,
                                                             GameplayActionPick,
                                                             GameplayActionWrongTouch});

} // namespace pindra::economy::VibrationPlaceId
