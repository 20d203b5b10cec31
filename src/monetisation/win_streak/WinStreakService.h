#pragma once

#include "framework/time/IExpireTimeProvider.h"
#include "monetisation/win_streak/WinStreakActivation.h"
#include "monetisation/win_streak/WinStreakProgression.h"

namespace pindra::monetisation {

// A recurring timed event, which the player joins anew each time: wins in a row climb a track of rewards.
class WinStreakService final : public Trackable, public IService, public IExpireTimeProvider {
public:
    Event<bool> EventIsUserJoinedUpdated;
    Event<WinStreakActivation::ActivationState> EventActivationStateUpdated;

    // The event or the pause has run out while the game runs, and the cycle has moved on.
    Event<> EventAnyActivationTimerCompleted;

    // Events that have ended, which pick the rewards of the track; with the new count.
    Event<int> EventHeldOccasionsCountUpdated;

    void Load(const SaveLoadService& saveLoadService, IDateTimeService& dateTimeService,
              economy::ProgressLevelService& progressLevelService);
    void UnLoad();

    bool IsUserJoined() const { return _model->Data().IsUserJoined.Value(); }
    void Join(bool status) { _model->Data().IsUserJoined.SetValue(status); }

    WinStreakActivation& Activation() { return _activation; }
    WinStreakProgression& Progression() { return _progression; }

    std::optional<TimeSpan> TryGetActiveExpireTime() const override { return _activation.TryGetActiveExpireTime(); }

private:
    Ref<SaveModelWinStreak> _model;
    WinStreakActivation _activation;
    WinStreakProgression _progression;
    Subscription _joined;
    Subscription _held;
};

} // namespace pindra::monetisation
