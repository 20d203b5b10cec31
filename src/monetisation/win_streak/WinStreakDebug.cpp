/*
 * Builds a debug panel over the win streak service and keeps its labels in step with it. `Build`
 * makes the rows and keeps the widgets that change later; `OnEnable` fills them and listens for as
 * long as the panel is enabled. The state event and both End buttons lead to `ShowActivation`,
 * which reads everything afresh from the service, while the two scores follow events of their own.
 */
#include "monetisation/win_streak/WinStreakDebug.h"

#include "engine/core/EnumNames.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::monetisation {

namespace {

using State = WinStreakActivation::ActivationState;

WinStreakService& Streak() {
    return ResolveService<WinStreakService>();
}

} // namespace

void WinStreakDebug::Build(DebugSheet sheet) {
    _textActivationState = sheet.AddText();

    const DebugSheet active = sheet.AddRow();
    _textActiveStateEndTime = active.AddText({}, 3);
    // Refreshes by itself after the call, so a changed end time is shown even if the state stays
    // the same and its event is not raised.
    _buttonEndActiveState = active.AddButton("EndActiveState", "End", [this] {
        Streak().Activation().DebugEndActiveState();
        ShowActivation();
    });

    const DebugSheet inactive = sheet.AddRow();
    _textInactiveStateEndTime = inactive.AddText({}, 3);
    _buttonEndInactiveState = inactive.AddButton("EndInactiveState", "End", [this] {
        Streak().Activation().DebugEndInactiveState();
        ShowActivation();
    });

    const DebugSheet score = sheet.AddRow("Score");
    _textCurrentScore = score.AddText();
    // Takes the same path as a won level, so the number is held to the track and may raise the
    // best score too.
    score.AddNumberSetter("SetCurrentScore", [](int value) { Streak().Progression().SetCurrentScore(value); });

    const DebugSheet best = sheet.AddRow("Best score");
    _textBestScore = best.AddText({}, 2);
    // Leaves the current score alone. With a score of 7 the best then reads 0, and the next win
    // makes it 8.
    best.AddButton("ResetBestScore", "Reset", [] { Streak().Progression().DebugResetBestScore(); });
}

void WinStreakDebug::OnEnable() {
    ShowActivation();
    // The state that the event carries is ignored, since the end times have to be read again as
    // well.
    Streak().EventActivationStateUpdated.Subscribe(WhileEnabled(), [this](State) { ShowActivation(); });

    WinStreakProgression& progression = Streak().Progression();
    ShowValue(*_textCurrentScore, progression.CurrentScore(), progression.EventCurrentScoreUpdated);
    ShowValue(*_textBestScore, progression.BestScore(), progression.EventBestScoreUpdated);
}

void WinStreakDebug::ShowActivation() const {
    const WinStreakActivation& activation = Streak().Activation();
    const State state = activation.CurrentActivationState();
    _textActivationState->SetText(fmt::format("Activation state: {}", EnumName(state)));
    _textActiveStateEndTime->SetText("Active state until: " + activation.ActiveStateEndTime().ToString());
    _textInactiveStateEndTime->SetText("Inactive state until: " + activation.InactiveStateEndTime().ToString());
    // At most one button can be pressed, the one whose state is running. In a state that is
    // neither, both are off.
    _buttonEndActiveState->SetInteractable(state == State::Active);
    _buttonEndInactiveState->SetInteractable(state == State::Inactive);
}

} // namespace pindra::monetisation
