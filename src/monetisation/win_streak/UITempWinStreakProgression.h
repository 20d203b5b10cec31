#pragma once

#include "engine/tween/Tween.h"
#include "monetisation/store/UIStorePrize.h"
#include "monetisation/win_streak/WinStreakConfig.h"

namespace pindra::monetisation {

// One score on the streak's track.
class UITempProgressLine final : public Component {
public:
    struct Parts {
        Ref<Label> textScore;
        std::vector<Ref<SceneObject>> milestoneMarks;
        Ref<SceneObject> currentScoreMark;
        Ref<SceneObject> bestScoreMark;
        Ref<SceneObject> reachedMark;
        Ref<UIStorePrize> rewardCoins;
        std::vector<Ref<UIStorePrize>> rewardBoosters;
    };

    explicit UITempProgressLine(Parts parts) : _parts(std::move(parts)) {}

    void Setup(const MilestoneConfig& milestoneConfig, int heldOccasionsCount, int bestScore);
    void Setup(int score, int bestScore);
    void SetCurrentScore(int currentScore);

private:
    void ShowMilestoneMarks(bool isShown);
    void ShowReward(const economy::RewardConfig& reward);

    Parts _parts;
    int _score = 0;
};

// The stretch of the track that holds the player's score, from the milestone below it up to the one above.
class UITempWinStreakProgression final : public Component {
public:
    struct Parts {
        Ref<SceneObject> linesParent; // A column whose height the lines share evenly.
        Template viewObjectProgressLine;
        Ref<RectTransform> rail;     // In a parent as high as that column. It is laid from the first line to the last.
        Ref<RectTransform> railFill; // Inside the rail. It rises to the current score.
    };

    explicit UITempWinStreakProgression(Parts parts) : _parts(std::move(parts)) {}

    void Fill(int currentScore, int heldOccasionsCount, int bestScore);

private:
    void LayRail(int stepCount, int stepsClimbed);

    Parts _parts;
    Tween _climb;
};

} // namespace pindra::monetisation
