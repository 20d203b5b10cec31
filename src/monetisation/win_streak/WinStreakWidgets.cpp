/*
 * Shows the state of the win streak on its button and gives the expiry timer its source of time.
 * Every event that `OnEnable` listens to ends in `UpdateContent`, which redraws the button from
 * what the service says at that moment. The values that the events carry are not used, so repeated
 * updates do no harm.
 */
#include "monetisation/win_streak/WinStreakWidgets.h"

#include "economy/app/EconomicsApp.h"
#include "monetisation/win_streak/WinStreakService.h"

#include <fmt/format.h>

namespace pindra::monetisation {

using namespace economy;

void UIWidgetWinStreakButton::OnEnable() {
    _parts.buttonOpenWinStreak->OnClick.Subscribe(
        WhileEnabled(), [] { ResolveService<EconomicsApp>().AsyncHandleWinStreak(true).Forget(); });

    WinStreakService& streak = ResolveService<WinStreakService>();
    // Generic, so that one handler fits events that carry a state or a number. The timer event
    // carries nothing and needs a lambda of its own.
    const auto update = [this](auto) { UpdateContent(); };
    streak.EventActivationStateUpdated.Subscribe(WhileEnabled(), update);
    // A period that runs out may leave the state as it was, as a pause that holds on for its rewards does.
    streak.EventAnyActivationTimerCompleted.Subscribe(WhileEnabled(), [this] { UpdateContent(); });
    streak.Progression().EventCurrentScoreUpdated.Subscribe(WhileEnabled(), update);
    ResolveService<ProgressLevelService>().EventLevelNumberUpdated.Subscribe(WhileEnabled(), update);
    UpdateContent();
}

void UIWidgetWinStreakButton::UpdateContent() {
    using enum WinStreakActivation::ActivationState;
    WinStreakService& streak = ResolveService<WinStreakService>();
    // Leaves the other parts as they were; the next update with the streak enabled sets them all
    // again.
    if (!streak.Activation().IsWinStreakEnabled()) {
        _parts.contentButton->SetActive(false);
        return;
    }

    const WinStreakProgression& progression = streak.Progression();
    const auto rewardsCount = std::ssize(progression.GetAllCurrentRewards());

    // Rewards that wait are collected on the streak's screen, in the pause too.
    const auto state = streak.Activation().CurrentActivationState();
    _parts.contentButton->SetActive(state != None);
    // In the pause the button stays in view: with two rewards waiting it can be pressed, with none
    // it cannot.
    _parts.buttonOpenWinStreak->SetInteractable(state == Active || rewardsCount > 0);

    _parts.contentScore->SetActive(progression.CurrentScore() > 0);
    _parts.textCurrentScore->SetNumber(progression.CurrentScore());

    // With milestones at 5 and 10, a score of 7 reads "2/5" and a score of 5 reads "5/5".
    const auto [current, total] = progression.GetCurrentProgressBetweenMilestones();
    _parts.textProgressBetweenMilestones->SetText(fmt::format("{}/{}", current, total));

    _parts.contentRewardsCount->SetActive(rewardsCount > 0);
    _parts.textRewardsCount->SetNumber(rewardsCount);
}

// The service is itself the provider and passes the question on to its activation, so the timer
// needs no state here.
Ref<IExpireTimeProvider> UIWidgetWinStreakExpireTimer::GetExpireTimeProvider() {
    return ResolveService<WinStreakService>();
}

} // namespace pindra::monetisation
