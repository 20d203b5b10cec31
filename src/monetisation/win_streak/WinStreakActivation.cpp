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
    _progress = progressLevelService;
    _model = saveModelWinStreak;
    SetCurrentActivationState(ActivationState::None);

    const auto onTimerCompleted = [this] { _service->EventAnyActivationTimerCompleted.Raise(); };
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
    if (!IsWinStreakEnabled() || TryGetActiveExpireTime() > TimeSpan::zero())
        return false;

    // Killed between the two end times, the game would start a new event and skip the pause.
    const Preferences::Transaction wholeStep;
    if (_state == ActivationState::Active)
        BeginPause();
    else
        BeginEvent();
    return true;
}

void WinStreakActivation::BeginEvent() {
    // The last event's score goes with its pause. Its rewards are paid over the pause's screen, each as it shows; one
    // still left when the next event begins, as under a screen that was open all through the pause, is paid here.
    if (_state == ActivationState::Inactive)
        _service->Progression().TryAcquireRewardsAndHandleScore();

    _timerInactiveState->ResetEndTime();
    _timerActiveState->SetupEndTime(false);
    SetCurrentActivationState(ActivationState::Active);
    _service->Join(false);
}

void WinStreakActivation::BeginPause() {
    _timerActiveState->ResetEndTime();
    _timerInactiveState->SetupEndTime(false);
    SetCurrentActivationState(ActivationState::Inactive);
    _service->Join(false);
    _model->Data().HeldOccasionsCount.SetValue(SaturatingAdd(HeldOccasionsCount(), 1));

    // Whatever it left to pay is paid over the screen that the pause brings, which then lets the score go.
    _service->Progression().SettleScoreOfEndedEvent();
}

std::optional<TimeSpan> WinStreakActivation::TryGetActiveExpireTime() const {
    if (_state == ActivationState::None)
        return std::nullopt;
    return (_state == ActivationState::Active ? _timerActiveState : _timerInactiveState)->GetDurationUntilEnd();
}

void WinStreakActivation::SetCurrentActivationState(ActivationState value) {
    _state = value;
    _service->EventActivationStateUpdated.Raise(value);
}

} // namespace pindra::monetisation
