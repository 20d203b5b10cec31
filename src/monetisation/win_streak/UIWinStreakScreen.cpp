/*
 * Shows the streak's screen from a context and, where that context asks for it, keeps it current
 * through the service's events. SetData() stores the context and draws it at once if the screen is
 * up; otherwise OnEnable() draws it. ShowContext() drops the old subscriptions, follows the
 * service if asked, then draws the joined content, the state and the track. The event handlers use
 * the same update methods as that first drawing.
 */
#include "monetisation/win_streak/UIWinStreakScreen.h"

#include "economy/app/PanelNames.h"
#include "engine/core/EnumNames.h"
#include "framework/ui/UI.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::monetisation {

namespace {

constexpr Color ActiveColor{0, 1, 0, 1};
constexpr Color IdleColor{0.5f, 0.5f, 0.5f, 1};

} // namespace

// A screen that was just built shows before it is handed its context.
void UIWinStreakScreen::SetData(const std::any& data) {
    if (const auto* const context = std::any_cast<UIContext>(&data)) {
        _context = *context;
        if (IsActiveAndEnabled())
            ShowContext();
    }
}

void UIWinStreakScreen::UpdateViewProgression(int currentScore, int heldOccasionsCount, int bestScore) {
    _parts.winStreakProgression->Fill(currentScore, heldOccasionsCount, bestScore);
}

void UIWinStreakScreen::OnEnable() {
    _parts.buttonOpenMainScreen->OnClick.Subscribe(WhileEnabled(),
                                                   [] { UI::Instance()->OpenScreen(economy::ScreenName::MainScreen); });
    ShowContext();
}

void UIWinStreakScreen::ShowContext() {
    // Without this, a second live context would subscribe the join buttons twice, and a preview
    // set after a live context would still react to the service.
    _whileFollowing.Reset();
    if (_context.IsHandleWinStreakEventsAndCalls)
        FollowService();

    UpdateIsJoinedContent(_context.IsUserJoined);
    UpdateActivationState(_context.CurrentActivationState);
    UpdateViewProgression(_context.CurrentScore, TrackOccasion(), _context.BestScore);
}

// A preview keeps to its made-up count. The live screen prices the track as the service does, also when an event
// begins under it, as the pause lets go once its rewards are paid.
int UIWinStreakScreen::TrackOccasion() const {
    // Found rather than resolved, so that the context's own count can serve when there is no
    // service.
    WinStreakService* const streak =
        _context.IsHandleWinStreakEventsAndCalls ? FindService<WinStreakService>() : nullptr;
    return streak ? streak->Progression().TrackOccasion() : _context.HeldOccasionsCount;
}

void UIWinStreakScreen::FollowService() {
    const Ref<WinStreakService> streak = ResolveService<WinStreakService>();
    // The join buttons are bound to the following and not to the screen being enabled, so these
    // handlers are absent in a preview.
    _parts.buttonJoin->OnClick.Subscribe(_whileFollowing, [streak] { streak->Join(true); });
    _parts.tempButtonUnJoin->OnClick.Subscribe(_whileFollowing, [streak] { streak->Join(false); });

    streak->EventIsUserJoinedUpdated.Subscribe(_whileFollowing,
                                               [this](bool isJoined) { UpdateIsJoinedContent(isJoined); });
    streak->EventActivationStateUpdated.Subscribe(_whileFollowing,
                                                  [this](auto state) { UpdateActivationState(state); });
    streak->Progression().EventCurrentScoreUpdated.Subscribe(
        _whileFollowing, [this](int score) { UpdateViewProgression(score, TrackOccasion(), _context.BestScore); });
    // The count that the event carries is left aside, since the track may be priced by another:
    // TrackOccasion() asks the service anew.
    streak->EventHeldOccasionsCountUpdated.Subscribe(_whileFollowing, [this, streak](int) {
        UpdateViewProgression(streak->Progression().CurrentScore(), TrackOccasion(), _context.BestScore);
    });
}

void UIWinStreakScreen::UpdateIsJoinedContent(bool isJoined) {
    _parts.contentNotJoined->SetActive(!isJoined);
    _parts.contentIsJoined->SetActive(isJoined);
}

void UIWinStreakScreen::UpdateActivationState(WinStreakActivation::ActivationState state) {
    // None counts as a pause too, with the idle colour and the pause content.
    const bool isActive = state == WinStreakActivation::ActivationState::Active;
    _parts.activationUnderlay->SetTint(isActive ? ActiveColor : IdleColor);
    _parts.textActivationState->SetText(EnumName(state));
    _parts.contentActiveState->SetActive(isActive);
    _parts.contentPause->SetActive(!isActive);
}

} // namespace pindra::monetisation
