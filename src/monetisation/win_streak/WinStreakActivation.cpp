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
    // An event that ran out under the player's eyes has left its score behind, with all its rewards paid.
    SaveDataWinStreak& data = _model->Data();
    if (_state == ActivationState::Inactive && data.CurrentScore.Value() == data.LastSeenScore.Value()) {
        data.LastSeenScore.SetValue(0);
        data.CurrentScore.SetValue(0);
    }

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

    // Settled as the event ends, whether or not its screen is seen, so that no score is carried into the next one.
    _service->Progression().TryAcquireRewardsAndHandleScore();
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
