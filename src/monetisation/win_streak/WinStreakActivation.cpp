#include "monetisation/win_streak/WinStreakActivation.h"

#include "engine/core/Saturate.h"
#include "engine/storage/Preferences.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::monetisation {

void WinStreakActivation::Initialize(WinStreakService& winStreakService, IDateTimeService& dateTimeService,
                                     economy::ProgressLevelService& progressLevelService,
                                     const WinStreakConfig& winStreakConfig, SaveModelWinStreak& saveModelWinStreak) {
    _service = winStreakService;
    _config = &winStreakConfig;
    _clock = dateTimeService;
    _progress = progressLevelService;
    _model = saveModelWinStreak;
    SetCurrentActivationState(ActivationState::None);

    const auto onTimerCompleted = [this] {
        TakeDueSteps();
        _service->EventAnyActivationTimerCompleted.Raise();
    };
    _timerActiveState.emplace(_model->Data().ActiveStateEndTime, dateTimeService,
                              Seconds(_config->ActiveStateDurationInSec), onTimerCompleted);
    _timerInactiveState.emplace(_model->Data().InactiveStateEndTime, dateTimeService,
                                Seconds(_config->InactiveStateDurationInSec), onTimerCompleted);

    if (!IsWinStreakEnabled())
        return;
    if (_timerActiveState->HasActualEndTime())
        SetCurrentActivationState(ActivationState::Active);
    else if (_timerInactiveState->HasActualEndTime())
        SetCurrentActivationState(ActivationState::Inactive);
}

void WinStreakActivation::DeInitialize() {
    _timerActiveState->Dispose();
    _timerInactiveState->Dispose();
}

bool WinStreakActivation::IsWinStreakEnabled() const {
    return _config->IsWinStreakFlowEnabled && _progress->LevelNumber() >= _config->EnableFromLevelNumber;
}

bool WinStreakActivation::HandleActivation() {
    if (_state == ActivationState::None && IsWinStreakEnabled()) {
        BeginEvent(_clock->Now());
        _isScreenDue = true;
    }
    TakeDueSteps();
    return _isScreenDue;
}

// Killed between the two end times, the game would start a new event and skip the pause: the steps are one write.
void WinStreakActivation::TakeDueSteps() {
    if (!IsWinStreakEnabled() || _state == ActivationState::None || CurrentTimer().IsTimerInProgress())
        return;

    const Preferences::Transaction wholeSteps;
    for (bool isFirst = true; !CurrentTimer().IsTimerInProgress() && !IsOwingRewards(); isFirst = false) {
        const DateTime ended = CurrentTimer().HasActualEndTime() ? CurrentTimer().GetEndTime() : _clock->Now();
        if (_state == ActivationState::Active)
            BeginPause(ended);
        else
            BeginEvent(ended);
        // The count of events prices the rewards that the pause holds: the events skipped are counted once they are
        // paid, as the pause lets go, so that a milestone pays what its own event showed however long the absence.
        if (isFirst && !IsOwingRewards())
            SkipWholeCycles();
    }
    _isScreenDue = true;
}

// A pause holds on while its event's rewards wait to be shown, each as it is paid; the next event then begins at the
// time that it was due, so the days keep their times.
bool WinStreakActivation::IsOwingRewards() const {
    return _state == ActivationState::Inactive && _service->Progression().GetNextReward().has_value();
}

// After a long absence, the cycles that ran their course meanwhile are counted at once rather than one by one. Only
// the first step settles a score: the player joined none of the events after it.
void WinStreakActivation::SkipWholeCycles() {
    const TimeSpan cycle =
        std::chrono::duration_cast<TimeSpan>(_timerActiveState->Duration() + _timerInactiveState->Duration());
    const TimeSpan overdue = _clock->Now() - CurrentTimer().GetEndTime();
    if (cycle <= TimeSpan::zero() || overdue < cycle)
        return;

    const std::int64_t cycles = overdue / cycle;
    CurrentTimer().SetupEndTimeFrom(CurrentTimer().GetEndTime() + cycles * cycle - CurrentTimer().Duration());
    _model->Data().HeldOccasionsCount.SetValue(SaturatingAdd(HeldOccasionsCount(), cycles));
}

void WinStreakActivation::DebugEndActiveState() {
    _timerActiveState->SetupEndTime(true);
    TakeDueSteps();
}

void WinStreakActivation::DebugEndInactiveState() {
    _timerInactiveState->SetupEndTime(true);
    TakeDueSteps();
}

ExpireTimer& WinStreakActivation::CurrentTimer() {
    return _state == ActivationState::Active ? *_timerActiveState : *_timerInactiveState;
}

void WinStreakActivation::BeginEvent(DateTime start) {
    // The last event's score goes with its pause. Its rewards are paid over the pause's screen, each as it shows, and
    // the pause holds on until then; one left all the same, as after the debug's end, is paid here.
    if (_state == ActivationState::Inactive)
        _service->Progression().TryAcquireRewardsAndHandleScore();

    _timerInactiveState->ResetEndTime();
    _timerActiveState->SetupEndTimeFrom(start);
    SetCurrentActivationState(ActivationState::Active);
    _service->Join(false);
}

void WinStreakActivation::BeginPause(DateTime start) {
    _timerActiveState->ResetEndTime();
    _timerInactiveState->SetupEndTimeFrom(start);
    SetCurrentActivationState(ActivationState::Inactive);
    _service->Join(false);
    _model->Data().HeldOccasionsCount.SetValue(SaturatingAdd(HeldOccasionsCount(), 1));

    // Whatever it left to pay is paid over the screen that the pause brings, which then lets the score go.
    _service->Progression().SettleScoreOfEndedEvent();
}

// A period that has run out has nothing left to count down. Only a pause lasts past its end, while it holds on for the
// player to collect what his event won, and until the streak's screen lets it go.
std::optional<TimeSpan> WinStreakActivation::TryGetActiveExpireTime() const {
    if (_state == ActivationState::None)
        return std::nullopt;
    const ExpireTimer& timer = _state == ActivationState::Active ? *_timerActiveState : *_timerInactiveState;
    if (!timer.IsTimerInProgress())
        return std::nullopt;
    return timer.GetDurationUntilEnd();
}

void WinStreakActivation::SetCurrentActivationState(ActivationState value) {
    _state = value;
    _service->EventActivationStateUpdated.Raise(value);
}

} // namespace pindra::monetisation
