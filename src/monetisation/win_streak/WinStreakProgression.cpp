/*
 * Keeps the current, best and last seen scores in the save model and works out which milestone
 * rewards are due. A reward is due while its milestone lies above the last seen score and not
 * above the current one, so paying it means moving the last seen score up. Wins and losses go
 * through `SetCurrentScore`, and changes of the saved values are passed on as this class's own
 * events. `Initialize` has to come first, because the other methods use the service, track and
 * model that it stores.
 */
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
    // Comes after the clamp, so that the best score is raised only to a score that was kept. It is
    // not clamped itself: on a track that ends at 30, a saved best of 40 stays 40.
    Data().BestScore.SetValue(std::max(BestScore(), CurrentScore()));

    // Subscribed after the corrections above, so that these raise no score events here.
    Data().CurrentScore.ValueChanged.Subscribe(_whileInitialized,
                                               [this] { EventCurrentScoreUpdated.Raise(CurrentScore()); });
    Data().BestScore.ValueChanged.Subscribe(_whileInitialized, [this] { EventBestScoreUpdated.Raise(BestScore()); });
    RegisterHandler<gameplay::MessageGameLevelWin>(_whileInitialized, [this](const auto&) {
        // The addition saturates because it happens before the clamp: at the largest int a plain +
        // 1 would overflow before the track could hold it.
        if (_service->IsUserJoined())
            SetCurrentScore(SaturatingAdd(CurrentScore(), 1));
    });
}

void WinStreakProgression::SetCurrentScore(int value) {
    Data().CurrentScore.SetValue(_track->ClampScore(value));
    // Reads the score back instead of using `value`, so the best never takes a number beyond the
    // track. With an end at 30, setting 50 stores 30 and offers 30 as the best.
    Data().BestScore.SetValue(std::max(BestScore(), CurrentScore()));
}

// Only a player in the running event loses anything: one who has left it, or whose event has ended, keeps his score,
// so he is not warned.
bool WinStreakProgression::CanLoseWinStreakProgress() const {
    // The last test is strict, as a score right on a milestone has nothing above it to lose. With
    // milestones at 5 and 10, a score of 7 can lose 2 points and a score of 5 none.
    return _service->Activation().IsWinStreakEnabled() && _service->IsUserJoined() &&
           GetMilestonesByScore(CurrentScore()).from.Score < CurrentScore();
}

void WinStreakProgression::LoseWinStreakProgress() {
    if (!_service->IsUserJoined())
        return;
    const MilestoneStep step = GetMilestonesByScore(CurrentScore());
    // With milestones at 5 and 10, a score of 7 falls to 5 and a score of 3 to 0. Stopping at the
    // milestone keeps its unpaid reward due, since `GetNextReward` still finds it at or below the
    // score.
    SetCurrentScore(step.isLessThanMinMilestone ? 0 : step.from.Score);
}

WinStreakProgression::StepProgress WinStreakProgression::GetCurrentProgressBetweenMilestones() const {
    const int score = _track->ClampScore(CurrentScore());
    const MilestoneStep step = GetMilestonesByScore(score);
    if (step.isLessThanMinMilestone)
        return {score, step.to.Score};
    // Without this case a score on a milestone would show an empty step. With milestones at 5 and
    // 10, a score of 3 gives 3 of 5, 5 gives 5 of 5, and 7 gives 2 of 5.
    if (score == step.from.Score) {
        const int length = _track->GetScoreCountToPreviousMilestone(step.from);
        return {length, length};
    }
    return {score - step.from.Score, _track->GetScoreCountToPreviousMilestone(step.to)};
}

std::vector<economy::RewardConfig> WinStreakProgression::GetAllCurrentRewards() const {
    return GetAllRewardsBetweenScore(LastSeenScore(), CurrentScore(), ScoredOccasion());
}

bool WinStreakProgression::IsOver() const {
    return _service->Activation().CurrentActivationState() == WinStreakActivation::ActivationState::Inactive;
}

// The pause has already counted the event that it follows, and whose score it still holds.
int WinStreakProgression::ScoredOccasion() const {
    const int held = _service->Activation().HeldOccasionsCount();
    return IsOver() ? SubtractToZero(held, 1) : held;
}

int WinStreakProgression::TrackOccasion() const {
    // With a held count of 3 in the pause, this gives 2 while rewards are owed and 3 once they are
    // paid.
    return _service->Activation().IsOwingRewards() ? ScoredOccasion() : _service->Activation().HeldOccasionsCount();
}

std::optional<WinStreakProgression::MilestoneReward> WinStreakProgression::GetNextReward() const {
    const auto& milestones = _track->Milestones;
    // Takes the first match in list order, so the milestones must be listed by rising score. If a
    // higher one came first, paying it would move the last seen score past the lower one, whose
    // reward would be lost.
    const auto next = std::ranges::find_if(milestones, [this](const MilestoneConfig& milestone) {
        return milestone.Score > LastSeenScore() && milestone.Score <= CurrentScore();
    });
    if (next == milestones.end())
        return std::nullopt;
    return MilestoneReward{next->Score, next->GetRewardConfig(ScoredOccasion())};
}

bool WinStreakProgression::TryAcquireReward(int milestoneScore) {
    const std::optional<MilestoneReward> next = GetNextReward();
    // Turns down a repeated or outdated request. Once the reward at 5 is paid, the last seen score
    // is 5, so a second call for 5 finds a later milestone or none.
    if (!next || next->score != milestoneScore)
        return false;

    // Lives until the return, so the settling at the end belongs to the same transaction as the
    // reward and the score.
    const Preferences::Transaction rewardAndScore;
    next->reward.Acquire(AnalyticsValueKey::WinStreakReward);
    Data().LastSeenScore.SetValue(next->score);
    // After the last due reward the points beyond its milestone count as seen too: with a score of
    // 7 and a milestone at 5, the last seen score goes to 5 and then to 7.
    if (!GetNextReward())
        Data().LastSeenScore.SetValue(CurrentScore());
    SettleScoreOfEndedEvent();
    return true;
}

void WinStreakProgression::SettleScoreOfEndedEvent() {
    if (!IsOver() || GetNextReward())
        return;
    // Has to be cleared along with the current score. Left at 7, it would hide the milestones up
    // to 7 in the next event. The best score is kept.
    Data().LastSeenScore.SetValue(0);
    Data().CurrentScore.SetValue(0);
}

std::vector<economy::RewardConfig> WinStreakProgression::TryAcquireRewardsAndHandleScore() {
    const Preferences::Transaction rewardsAndScore;
    std::vector<economy::RewardConfig> rewards;
    // Ends because each grant moves the last seen score past the milestone just found. The reward
    // is copied to the result before the grant changes what is due.
    while (const std::optional<MilestoneReward> next = GetNextReward()) {
        rewards.push_back(next->reward);
        TryAcquireReward(next->score);
    }
    // Matters when nothing was due: a score of 3 below a first milestone at 5 is marked as seen
    // here.
    Data().LastSeenScore.SetValue(CurrentScore());
    SettleScoreOfEndedEvent();
    return rewards;
}

} // namespace pindra::monetisation
