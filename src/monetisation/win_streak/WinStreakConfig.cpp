/*
 * Finds where a score lies on the track and which rewards lie between two scores, and checks the
 * configuration behind both. The lookups rely on milestones that exist and rise by score, which
 * Validate() requires.
 */
#include "monetisation/win_streak/WinStreakConfig.h"

#include <algorithm>

namespace pindra::monetisation {

const economy::RewardConfig& MilestoneConfig::GetRewardConfig(int heldOccasionsCount) const {
    // With three rewards in the list, count 4 gives index 1, and a negative count is taken as 0.
    // The divisor is at least 1, so an empty list throws from at() rather than dividing by zero.
    return RewardList.at(std::max(heldOccasionsCount, 0) % std::max<std::size_t>(RewardList.size(), 1));
}

void WinStreakProgressionConfig::Validate(const JsonField& at) const {
    at["Milestones"].Require(!Milestones.empty(), "at least one milestone");
    for (std::size_t i = 0; i < Milestones.size(); ++i) {
        const JsonField milestone = at["Milestones"][i];
        milestone["Score"].Require(GetScoreCountToPreviousMilestone(Milestones[i]) > 0,
                                   "more than 0 and than the milestone before");
        milestone["RewardList"].Require(!Milestones[i].RewardList.empty(), "at least one reward");
    }
}

int WinStreakProgressionConfig::ClampScore(int value) const {
    return std::clamp(value, 0, Milestones.back().Score);
}

MilestoneStep WinStreakProgressionConfig::GetMilestonesByScore(int score) const {
    // Finds the first milestone above the score, so a score equal to a milestone begins the next
    // stretch: with milestones at 3 and 7, score 3 gives 3 to 7, and score 7 gives the last one
    // twice.
    const auto next = std::ranges::upper_bound(Milestones, score, {}, &MilestoneConfig::Score);
    if (next == Milestones.end())
        return {Milestones.back(), Milestones.back(), false};
    if (next == Milestones.begin())
        return {FirstMilestone, *next, true};
    return {*std::prev(next), *next, false};
}

int WinStreakProgressionConfig::GetScoreCountToPreviousMilestone(const MilestoneConfig& milestone) const {
    int previous = 0;
    for (const MilestoneConfig& listed : Milestones) {
        // Compared by address, so a copy of a milestone is not found and gives 0.
        if (&listed == &milestone)
            return std::max(listed.Score, 0) - previous;
        previous = std::max(listed.Score, 0);
    }
    return 0;
}

std::vector<economy::RewardConfig> WinStreakProgressionConfig::GetAllRewardsBetweenScore(int scoreFromExclusive,
                                                                                         int scoreToInclusive,
                                                                                         int heldOccasionsCount) const {
    std::vector<economy::RewardConfig> rewards;
    for (const MilestoneConfig& milestone : Milestones) {
        // A milestone at the starting score is left out, and a fall or two equal scores give
        // nothing.
        if (milestone.Score > scoreFromExclusive && milestone.Score <= scoreToInclusive)
            rewards.push_back(milestone.GetRewardConfig(heldOccasionsCount));
    }
    return rewards;
}

void WinStreakConfig::Validate(const JsonField& at) const {
    at["ActiveStateDurationInSec"].Require(ActiveStateDurationInSec > 0 || !IsWinStreakFlowEnabled, "at least 1");
    at["InactiveStateDurationInSec"].Require(InactiveStateDurationInSec >= 0, "0 or more");
}

} // namespace pindra::monetisation
