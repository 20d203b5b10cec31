#pragma once

#include "economy/progress/ProgressLevelService.h"
#include "framework/time/ExpireTimer.h"
#include "monetisation/win_streak/SaveDataWinStreak.h"
#include "monetisation/win_streak/WinStreakConfig.h"

namespace pindra::monetisation {

class WinStreakService;

// The cycle of event and pause. A timer that runs out only says so: the cycle moves when the game asks it to, so that
// the player sees every change. The service raises the events.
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

    // Takes the next step of the cycle if it is due. True when it did, and the screen is to be shown.
    bool HandleActivation();

    // Of the event or the pause; zero once it has run out.
    std::optional<TimeSpan> TryGetActiveExpireTime() const;

    // The zero date-time when there is none.
    DateTime ActiveStateEndTime() const { return _timerActiveState->GetEndTime(); }
    DateTime InactiveStateEndTime() const { return _timerInactiveState->GetEndTime(); }
    int HeldOccasionsCount() const { return _model->Data().HeldOccasionsCount.Value(); }

    void DebugEndActiveState() { _timerActiveState->SetupEndTime(true); }
    void DebugEndInactiveState() { _timerInactiveState->SetupEndTime(true); }

private:
    void SetCurrentActivationState(ActivationState value);
    void BeginEvent();
    void BeginPause();

    Ref<WinStreakService> _service;
    const WinStreakConfig* _config = nullptr;
    Ref<economy::ProgressLevelService> _progress;
    Ref<SaveModelWinStreak> _model;
    std::optional<ExpireTimer> _timerActiveState;
    std::optional<ExpireTimer> _timerInactiveState;
    ActivationState _state = ActivationState::None;
};

} // namespace pindra::monetisation
