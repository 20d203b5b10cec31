#pragma once

#include "economy/progress/ProgressLevelService.h"
#include "framework/time/ExpireTimer.h"
#include "monetisation/win_streak/SaveDataWinStreak.h"
#include "monetisation/win_streak/WinStreakConfig.h"

namespace pindra::monetisation {

class WinStreakService;

// The cycle of event and pause. Each period ends at its end time, on whatever screen the player is, and the next begins
// at that moment, so that events keep to their days however long a screen stays up. The first event begins when the
// game asks for it; each change after that waits for the game to show it. The service raises the events.
class WinStreakActivation final {
public:
    enum class ActivationState { None, Active, Inactive };
    BOOST_DESCRIBE_NESTED_ENUM(ActivationState, None, Active, Inactive)

    // The configuration must outlive this object.
    void Initialize(WinStreakService& winStreakService, IDateTimeService& dateTimeService,
                    economy::ProgressLevelService& progressLevelService, const WinStreakConfig& winStreakConfig,
                    SaveModelWinStreak& saveModelWinStreak);
    void DeInitialize();

    bool IsWinStreakEnabled() const;
    ActivationState CurrentActivationState() const { return _state; }

    // Begins the first event, or takes the steps that are due. True while a change of the cycle waits to be shown.
    bool HandleActivation();

    // Whether a change of the cycle has not been shown yet, and that the player has now seen it. Not saved: the
    // score of an ended event is settled as it ends, so a change put off past a restart takes nothing from anybody.
    bool IsScreenDue() const { return _isScreenDue; }
    void NoteScreenShown() { _isScreenDue = false; }

    // A pause that still owes rewards of the event before it, as when its screen was put off past a restart, shows
    // them before it lets the next event begin.
    bool IsOwingRewards() const;

    // Of the event or the pause; none once it has run out.
    std::optional<TimeSpan> TryGetActiveExpireTime() const;

    // The zero date-time when there is none.
    DateTime ActiveStateEndTime() const { return _timerActiveState->GetEndTime(); }
    DateTime InactiveStateEndTime() const { return _timerInactiveState->GetEndTime(); }
    int HeldOccasionsCount() const { return _model->Data().HeldOccasionsCount.Value(); }

    // The period ends now, as if its time had come.
    void DebugEndActiveState();
    void DebugEndInactiveState();

    // Takes every step whose time has come, also those that fell due while the game was closed.
    void TakeDueSteps();

private:
    void SetCurrentActivationState(ActivationState value);
    ExpireTimer& CurrentTimer();
    void BeginEvent(DateTime start);
    void BeginPause(DateTime start);
    void SkipWholeCycles();

    Ref<WinStreakService> _service;
    const WinStreakConfig* _config = nullptr;
    Ref<IDateTimeService> _clock;
    Ref<economy::ProgressLevelService> _progress;
    Ref<SaveModelWinStreak> _model;
    std::optional<ExpireTimer> _timerActiveState;
    std::optional<ExpireTimer> _timerInactiveState;
    ActivationState _state = ActivationState::None;
    bool _isScreenDue = false;
};

} // namespace pindra::monetisation
