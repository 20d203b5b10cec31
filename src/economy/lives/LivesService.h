#pragma once

#include "economy/lives/LivesConfig.h"
#include "economy/lives/LivesTimer.h"
#include "framework/saves/SaveLoadService.h"

namespace pindra::economy {

// Leaving or restarting a level costs a life, and a level starts only while one is left. The timer gives them back.
class LivesService final : public Trackable, public IService {
public:
    // With the new count, after it was saved.
    Event<int> EventLivesUpdated;

    // Pays out the lives that fell due while the game was closed.
    void Load(IDateTimeService& dateTimeService, monetisation::AnalyticsWrapperService& analyticsService,
              const SaveLoadService& saveLoadService);
    void UnLoad() { _whileLoaded.Reset(); }

    const LivesConfig& Config() const;
    LivesTimer& Timer() { return _timer; }

    int Lives() const { return _model->Data().Lives.Value(); }
    bool IsMaxCount() const { return Lives() >= Config().MaxLivesCount; }

    // Applies no bound and leaves the timer alone.
    void SetLives(int value) { _model->Data().Lives.SetValue(value); }

    // Up to the maximum. Gives the count before.
    int AddLives(unsigned value);
    void RemoveLives(unsigned value);

    // Takes the lives and reports that, unless infinite lives run.
    void CheckInfinityOrRemoveLives(unsigned value, std::string_view analyticsPlacement);

    // Whether leaving the current level may cost a life.
    bool CanRemoveLivesByFirstActionOnLevel() const;

    // Whether a life is left. Infinite lives do not count.
    bool CheckLives(bool isShowPopupIfNoLives) const;

    // Whether a level may start. Without a life it shows the out-of-lives popup and answers when that has closed.
    Task<bool> AsyncCheckLives();

private:
    void TrackFirstAction();

    Ref<SaveModelLives> _model;
    Ref<monetisation::AnalyticsWrapperService> _analytics;
    LivesTimer _timer;
    LifetimeScope _whileLoaded;
    bool _isFirstActionOnLevelPerformed = false;
};

} // namespace pindra::economy
