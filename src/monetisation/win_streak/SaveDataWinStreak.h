#pragma once

#include "framework/saves/SaveModel.h"

namespace pindra::monetisation {

struct SaveDataWinStreak : SaveDataVersioned {
    std::string_view SaveKey() const override { return SaveDataKey::SaveDataWinStreak; }

    ReactivePropertyBool IsUserJoined;

    // The one that has a value tells the state.
    ReactivePropertyDateTimeNullable ActiveStateEndTime;
    ReactivePropertyDateTimeNullable InactiveStateEndTime;

    ReactivePropertyInt CurrentScore;
    ReactivePropertyInt LastSeenScore; // Rewards are granted up to here.
    ReactivePropertyInt BestScore;
    ReactivePropertyInt HeldOccasionsCount; // Events that have ended.
};
BOOST_DESCRIBE_STRUCT(SaveDataWinStreak, (),
                      (IsUserJoined, ActiveStateEndTime, InactiveStateEndTime, CurrentScore, LastSeenScore, BestScore,
                       HeldOccasionsCount))

using SaveModelWinStreak = SaveModelVersioned<SaveDataWinStreak>;

} // namespace pindra::monetisation
