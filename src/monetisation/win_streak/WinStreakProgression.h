#pragma once

#include "monetisation/win_streak/SaveDataWinStreak.h"
#include "monetisation/win_streak/WinStreakConfig.h"

namespace pindra::monetisation {

class WinStreakService;

// The streak's score: a point for each level won by a player who has joined, and rewards at the milestones.
class WinStreakProgression final {
public:
    struct StepProgress {
        int current = 0;
        int total = 0;
    };

    // With the new value, after it was saved.
    Event<int> EventCurrentScoreUpdated;
    Event<int> EventBestScoreUpdated;

    // The configuration must outlive this object.
    void Initialize(WinStreakService& winStreakService, const WinStreakConfig& winStreakConfig,
                    SaveModelWinStreak& saveModelWinStreak);
    void DeInitialize() { _whileInitialized.Reset(); }

    int CurrentScore() const { return Data().CurrentScore.Value(); }
    int LastSeenScore() const { return Data().LastSeenScore.Value(); }
    int BestScore() const { return Data().BestScore.Value(); }

    // Held to the track. The best score follows it upwards.
    void SetCurrentScore(int value);

    // Whether the player is in the event with a score above the milestone before it.
    bool CanLoseWinStreakProgress() const;

    // Falls back to the milestone last reached, if the player has joined.
    void LoseWinStreakProgress();

    const WinStreakProgressionConfig& Track() const { return *_track; }
    MilestoneStep GetMilestonesByScore(int score) const { return _track->GetMilestonesByScore(score); }

    // On a milestone, the step that led to it counts as full.
    StepProgress GetCurrentProgressBetweenMilestones() const;

    std::vector<economy::RewardConfig> GetAllRewardsBetweenScore(int from, int to, int heldOccasionsCount) const {
        return _track->GetAllRewardsBetweenScore(from, to, heldOccasionsCount);
    }

    // Those reached and not yet granted, as the event that they were won in showed them.
    std::vector<economy::RewardConfig> GetAllCurrentRewards() const;

    struct MilestoneReward {
        int score = 0;
        economy::RewardConfig reward;
    };

    // The first of them, with its milestone.
    std::optional<MilestoneReward> GetNextReward() const;

    // The held count that picks the prizes that the track shows: those of the ended event while the pause still owes
    // its rewards, else those of the event that runs or comes next.
    int TrackOccasion() const;

    // Grants that milestone's reward, if it is still due, and moves past it in the same write, so that a reward is paid
    // once however the payout is broken off. Once the pause has paid the last, the score starts again from 0.
    bool TryAcquireReward(int milestoneScore);

    // As an event ends: its score starts again from 0 unless it has rewards left to show.
    void SettleScoreOfEndedEvent();

    // Grants and gives them all, milestone by milestone.
    std::vector<economy::RewardConfig> TryAcquireRewardsAndHandleScore();

    void DebugResetBestScore() { Data().BestScore.SetValue(0); }

private:
    SaveDataWinStreak& Data() const { return _model->Data(); }

    // The held count that picks the rewards of the event to which the score belongs.
    int ScoredOccasion() const;
    bool IsOver() const;

    Ref<WinStreakService> _service;
    const WinStreakProgressionConfig* _track = nullptr;
    Ref<SaveModelWinStreak> _model;
    LifetimeScope _whileInitialized;
};

} // namespace pindra::monetisation
