#include "monetisation/win_streak/WinStreakProgression.h"

#include "engine/core/Saturate.h"
#include "engine/storage/Preferences.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/flow/LevelMessages.h"
#include "monetisation/analytics/AnalyticsKeys.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::monetisation {

void WinStreakProgression::Initialize(WinStreakService& winStreakService, const WinStreakConfig& winStreakConfig,
                                      SaveModelWinStreak& saveModelWinStreak) {
    _service = winStreakService;
    _track = &winStreakConfig.ProgressionConfig;
    _model = saveModelWinStreak;

    // A record from elsewhere, or from a longer track, may lie beyond this one.
    Data().CurrentScore.SetValue(_track->ClampScore(CurrentScore()));
    Data().LastSeenScore.SetValue(_track->ClampScore(LastSeenScore()));
    Data().BestScore.SetValue(std::max(BestScore(), CurrentScore()));

    Data().CurrentScore.ValueChanged.Subscribe(_whileInitialized,
                                               [this] { EventCurrentScoreUpdated.Raise(CurrentScore()); });
    Data().BestScore.ValueChanged.Subscribe(_whileInitialized, [this] { EventBestScoreUpdated.Raise(BestScore()); });
    RegisterHandler<gameplay::MessageGameLevelWin>(_whileInitialized, [this](const auto&) {
        if (_service->IsUserJoined())
            SetCurrentScore(SaturatingAdd(CurrentScore(), 1));
    });
}

void WinStreakProgression::SetCurrentScore(int value) {
    Data().CurrentScore.SetValue(_track->ClampScore(value));
    Data().BestScore.SetValue(std::max(BestScore(), CurrentScore()));
}

bool WinStreakProgression::CanLoseWinStreakProgress() const {
    return _service->Activation().IsWinStreakEnabled() &&
           GetMilestonesByScore(CurrentScore()).from.Score < CurrentScore();
}

void WinStreakProgression::LoseWinStreakProgress() {
    if (!_service->IsUserJoined())
        return;
    const MilestoneStep step = GetMilestonesByScore(CurrentScore());
    SetCurrentScore(step.isLessThanMinMilestone ? 0 : step.from.Score);
}

WinStreakProgression::StepProgress WinStreakProgression::GetCurrentProgressBetweenMilestones() const {
    const int score = _track->ClampScore(CurrentScore());
    const MilestoneStep step = GetMilestonesByScore(score);
    if (step.isLessThanMinMilestone)
        return {score, step.to.Score};
    if (score == step.from.Score) {
        const int length = _track->GetScoreCountToPreviousMilestone(step.from);
        return {length, length};
    }
    return {score - step.from.Score, _track->GetScoreCountToPreviousMilestone(step.to)};
}

std::vector<economy::RewardConfig> WinStreakProgression::GetAllCurrentRewards() const {
    return GetAllRewardsBetweenScore(LastSeenScore(), CurrentScore(), ScoredOccasion());
}

// The pause has already counted the event that it follows, and whose score it still holds.
int WinStreakProgression::ScoredOccasion() const {
    const WinStreakActivation& activation = _service->Activation();
    const bool isOver = activation.CurrentActivationState() == WinStreakActivation::ActivationState::Inactive;
    return isOver ? SubtractToZero(activation.HeldOccasionsCount(), 1) : activation.HeldOccasionsCount();
}

std::vector<economy::RewardConfig> WinStreakProgression::TryAcquireRewardsAndHandleScore() {
    const Preferences::Transaction rewardsAndScore;
    std::vector<economy::RewardConfig> rewards = GetAllCurrentRewards();
    for (const economy::RewardConfig& reward : rewards)
        reward.Acquire(AnalyticsValueKey::WinStreakReward);

    const bool isOver =
        _service->Activation().CurrentActivationState() == WinStreakActivation::ActivationState::Inactive;
    Data().LastSeenScore.SetValue(isOver ? 0 : CurrentScore());
    if (isOver)
        Data().CurrentScore.SetValue(0);
    return rewards;
}

} // namespace pindra::monetisation
