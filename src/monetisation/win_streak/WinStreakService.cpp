/*
 * Ties the saved streak data, the activation and the progression together as one service. `Load`
 * sets up both parts on the same configuration and save model, and `UnLoad` ends what it
 * subscribed and shuts both down.
 */
#include "monetisation/win_streak/WinStreakService.h"

#include "economy/config/EconomicsConfig.h"

namespace pindra::monetisation {

void WinStreakService::Load(const SaveLoadService& saveLoadService, IDateTimeService& dateTimeService,
                            economy::ProgressLevelService& progressLevelService) {
    _model = saveLoadService.GetSaveModel<SaveModelWinStreak>();
    // Subscribed before the parts start, so that changes made while they load reach the service's
    // listeners too.
    _joined =
        _model->Data().IsUserJoined.ValueChanged.Subscribe([this] { EventIsUserJoinedUpdated.Raise(IsUserJoined()); });
    _held = _model->Data().HeldOccasionsCount.ValueChanged.Subscribe(
        [this] { EventHeldOccasionsCountUpdated.Raise(_activation.HeldOccasionsCount()); });

    const WinStreakConfig& config = economy::EconomicsConfig::Current().WinStreakConfig;
    _activation.Initialize(*this, dateTimeService, progressLevelService, config, *_model);
    // Both parts are set up before the due steps are taken, so that a listener roused by a step
    // can read the score, whose model is unset until here.
    _progression.Initialize(*this, config, *_model);

    // What ended while the game was closed is over before anything shows it.
    _activation.TakeDueSteps();
}

void WinStreakService::UnLoad() {
    _joined.End();
    _held.End();
    _activation.DeInitialize();
    _progression.DeInitialize();
}

} // namespace pindra::monetisation
