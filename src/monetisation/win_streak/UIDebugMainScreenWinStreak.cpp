/*
 * Builds two rows of debug buttons that open the win-streak screen in chosen states. Each button
 * passes a state, a pair of scores and the joined flag to Show(), which turns them into the
 * screen's context. The scores come from the options, while the rewards between them are asked of
 * the running service.
 */
#include "monetisation/win_streak/UIDebugMainScreenWinStreak.h"

#include "economy/app/PanelNames.h"
#include "framework/ui/UI.h"
#include "monetisation/win_streak/UIWinStreakScreen.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::monetisation {

void UIDebugMainScreenWinStreak::Build(DebugSheet sheet) {
    using enum WinStreakActivation::ActivationState;
    const Scores still{_options.staticScore, _options.staticScore};

    const DebugSheet states = sheet.AddRow();
    states.AddButton("ShowActiveUnJoined", "Not joined", [this, still] { Show(Active, still, false); });
    states.AddButton("ShowActiveJoined", "Joined", [this, still] { Show(Active, still, true); });
    states.AddButton("ShowInactiveCompleted", "Completed", [this] { Show(Inactive, _options.scoreCompleted, false); });

    const DebugSheet changes = sheet.AddRow();
    changes.AddButton("ShowRiseUpReward", "Rise to a reward", [this] { Show(Active, _options.scoreRiseUp, true); });
    changes.AddButton("ShowFallDown", "Fall", [this] { Show(Active, _options.scoreFallDown, true); });
}

void UIDebugMainScreenWinStreak::Show(WinStreakActivation::ActivationState state, Scores scores, bool isJoined) const {
    // The flag for following the service stays false, so the screen subscribes to none of its
    // events. The best score is raised where needed: with a static best of 10 and a climb to 12,
    // the context carries 12.
    UIWinStreakScreen::UIContext context{
        .CurrentActivationState = state,
        .IsUserJoined = isJoined,
        .CurrentScore = scores.ScoreTo,
        .LastSeenScore = scores.ScoreFrom,
        .BestScore = std::max(_options.staticBestScore, scores.ScoreTo),
        .Rewards = _options.rewards,
        .HeldOccasionsCount = _options.heldOccasionsCount,
    };
    std::ranges::copy(ResolveService<WinStreakService>().Progression().GetAllRewardsBetweenScore(
                          scores.ScoreFrom, scores.ScoreTo, _options.heldOccasionsCount),
                      std::back_inserter(context.Rewards));
    UI::Instance()->OpenScreen(economy::ScreenName::WinStreakScreen, context);
}

} // namespace pindra::monetisation
