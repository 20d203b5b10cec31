/*
 * Rebuilds a column of score lines for the stretch around the current score, then lays a rail
 * beside them and lets its fill climb to that score. Fill() asks the service for the two
 * milestones, sets up a line for each score, and hands LayRail() the distances in steps. The
 * rail's ends are worked out from the number of lines, so the two must change together.
 */
#include "monetisation/win_streak/UITempWinStreakProgression.h"

#include "engine/tween/Tweens.h"
#include "framework/scene/TransformExtensions.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::monetisation {

namespace {

constexpr Seconds ClimbTime = 0.6s;

void SpanHeight(RectTransform& rectangle, float bottom, float top) {
    rectangle.SetAnchors({rectangle.AnchorMin().x, bottom}, {rectangle.AnchorMax().x, top});
}

} // namespace

void UITempProgressLine::Setup(const MilestoneConfig& milestoneConfig, int heldOccasionsCount, int bestScore) {
    // The plain setup hides the milestone marks and clears the reward, so it has to run before
    // both are shown.
    Setup(milestoneConfig.Score, bestScore);
    ShowMilestoneMarks(true);
    ShowReward(milestoneConfig.GetRewardConfig(heldOccasionsCount));
}

void UITempProgressLine::Setup(int score, int bestScore) {
    _score = score;
    _parts.textScore->SetNumber(score);
    ShowMilestoneMarks(false);
    _parts.bestScoreMark->SetActive(score == bestScore);
    ShowReward({});
}

void UITempProgressLine::SetCurrentScore(int currentScore) {
    _parts.currentScoreMark->SetActive(_score == currentScore);
    _parts.reachedMark->SetActive(_score <= currentScore);
}

void UITempProgressLine::ShowMilestoneMarks(bool isShown) {
    for (const Ref<SceneObject>& mark : _parts.milestoneMarks)
        mark->SetActive(isShown);
}

void UITempProgressLine::ShowReward(const economy::RewardConfig& reward) {
    const std::optional<int> coins = reward.TryGetCoins();
    _parts.rewardCoins->Show(coins.has_value());
    if (coins)
        _parts.rewardCoins->SetupAsCoins(*coins);
    UIStorePrize::ShowBoosters(_parts.rewardBoosters, reward.Boosters);
}

void UITempWinStreakProgression::Fill(int currentScore, int heldOccasionsCount, int bestScore) {
    TransformExtensions::RemoveAllChildren(_parts.linesParent);

    const MilestoneStep step = ResolveService<WinStreakService>().Progression().GetMilestonesByScore(currentScore);
    // Both ends are included: milestones at 3 and 7 give five lines. At the end of the track both
    // are the same one, which gives a single line.
    for (int score = step.from.Score; score <= step.to.Score; ++score) {
        SceneObject& object = _parts.linesParent->Instantiate("Line", _parts.viewObjectProgressLine);
        object.SetSiblingIndex(0); // The track climbs.

        // The start of the track has no reward.
        auto& line = object.RequireComponent<UITempProgressLine>();
        if (score == step.to.Score)
            line.Setup(step.to, heldOccasionsCount, bestScore);
        else if (score == step.from.Score && !step.isLessThanMinMilestone)
            line.Setup(step.from, heldOccasionsCount, bestScore);
        else
            line.Setup(score, bestScore);
        line.SetCurrentScore(currentScore);
    }
    LayRail(step.to.Score - step.from.Score, currentScore - step.from.Score);
}

void UITempWinStreakProgression::LayRail(int stepCount, int stepsClimbed) {
    // Stopped before the early return, so that a climb from an earlier fill no longer moves the
    // bar.
    _climb.Kill();
    _parts.rail->Object().SetActive(stepCount > 0);
    if (stepCount <= 0)
        return;

    // The rail runs from the middle of the lowest line to the middle of the highest. Four steps
    // make five lines: half a line is 0.1, so the rail spans 0.1 to 0.9.
    const float halfLine = 0.5f / static_cast<float>(stepCount + 1);
    SpanHeight(*_parts.rail, halfLine, 1 - halfLine);

    // A score below the start of the track gives a negative share, which is held at 0.
    const float climbed = Clamp01(static_cast<float>(stepsClimbed) / static_cast<float>(stepCount));
    const auto fillTo = [this](float share) { SpanHeight(*_parts.railFill, 0, share); };
    fillTo(0);
    _climb = Tweens::Value(*this, 0.0f, climbed, ClimbTime, fillTo).WithEase(Ease::InOutCubic).InRealTime();
}

} // namespace pindra::monetisation
