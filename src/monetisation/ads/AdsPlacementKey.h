/*
 * Names the places where ads appear, as the strings passed to the ad services and the SDK. They
 * also identify the placement outside the program, so changing the text of one changes which
 * placement is meant.
 */
#pragma once

#include <string>
#include <string_view>

namespace pindra::monetisation::AdsPlacementKey {

inline constexpr char InterWin[] = "inter_win";
inline constexpr char InterRestart[] = "inter_restart";
inline constexpr char InterExitLevelSettings[] = "inter_exit_level_settigs"; // Spelt as the ad reports have it.
inline constexpr char InterExitLevelLosePopup[] = "inter_exit_level_lose_popup";
inline constexpr char RewardedWinGetXCoins[] = "win_get_x_coins";
inline constexpr char RewardedLifeRecovery[] = "life_recovery";
inline constexpr char Banner[] = "gameplay";

// Makes one placement for each booster: "abc" gives "get_boost_abc".
inline std::string GetBoostRewardedPlacement(std::string_view boosterId) {
    return "get_boost_" + std::string(boosterId);
}

} // namespace pindra::monetisation::AdsPlacementKey
