#pragma once

#include "framework/debug/DebugSheet.h"
#include "monetisation/win_streak/WinStreakActivation.h"

namespace pindra::monetisation {

// Previews of the win-streak screen with made-up scores. They change nothing that is saved.
class UIDebugMainScreenWinStreak final : public DebugPanel {
public:
    struct Scores {
        int ScoreFrom = 0;
        int ScoreTo = 0;
    };

    struct Options {
        int heldOccasionsCount = 1;
        int staticScore = 0;
        Scores scoreRiseUp;
        Scores scoreFallDown;
        Scores scoreCompleted;
        int staticBestScore = 0;
        std::vector<economy::RewardConfig> rewards; // Shown besides those between the scores.
    };

    explicit UIDebugMainScreenWinStreak(Options options) : _options(std::move(options)) {}

private:
    void Build(DebugSheet sheet) override;
    void Show(WinStreakActivation::ActivationState state, Scores scores, bool isJoined) const;

    Options _options;
};

} // namespace pindra::monetisation
