#pragma once

#include "economy/rewards/RewardConfig.h"

namespace pindra::monetisation {

struct MilestoneConfig {
    // The rewards take turns from one event to the next. Not for the start of the track, which has none.
    const economy::RewardConfig& GetRewardConfig(int heldOccasionsCount) const;

    int Score = 0;
    std::vector<economy::RewardConfig> RewardList;
};
BOOST_DESCRIBE_STRUCT(MilestoneConfig, (), (Score, RewardList))

// The stretch of the track that holds a score. At the end of the track both milestones are the last one.
struct MilestoneStep {
    const MilestoneConfig& from;
    const MilestoneConfig& to;

    // No milestone with a reward is reached yet, and `from` is the start of the track.
    bool isLessThanMinMilestone;
};

struct WinStreakProgressionConfig {
    void Validate(const JsonField& at) const;

    // To the range from 0 to the last milestone.
    int ClampScore(int value) const;

    MilestoneStep GetMilestonesByScore(int score) const;

    // For one of this track's own milestones; 0 for its start.
    int GetScoreCountToPreviousMilestone(const MilestoneConfig& milestone) const;

    std::vector<economy::RewardConfig> GetAllRewardsBetweenScore(int scoreFromExclusive, int scoreToInclusive,
                                                                 int heldOccasionsCount) const;

    // The start of the track.
    MilestoneConfig FirstMilestone{.Score = 1};

    // By rising score; at least one.
    std::vector<MilestoneConfig> Milestones;
};
BOOST_DESCRIBE_STRUCT(WinStreakProgressionConfig, (), (FirstMilestone, Milestones))

struct WinStreakConfig {
    void Validate(const JsonField& at) const;

    bool IsWinStreakFlowEnabled = false;
    int EnableFromLevelNumber = 0;

    // An event, and the pause until the next.
    int ActiveStateDurationInSec = 0;
    int InactiveStateDurationInSec = 0;

    WinStreakProgressionConfig ProgressionConfig;
};
BOOST_DESCRIBE_STRUCT(WinStreakConfig, (),
                      (IsWinStreakFlowEnabled, EnableFromLevelNumber, ActiveStateDurationInSec,
                       InactiveStateDurationInSec, ProgressionConfig))

} // namespace pindra::monetisation
