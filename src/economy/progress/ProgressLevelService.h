#pragma once

#include "economy/progress/ProgressLevelConfig.h"
#include "economy/progress/SaveDataProgressLevel.h"
#include "framework/saves/SaveLoadService.h"

namespace pindra::economy {

// The player's place in the game: the number, from 1, of the level to play next.
class ProgressLevelService final : public Trackable, public IService {
public:
    // With the new number, after it was saved.
    Event<int> EventLevelNumberUpdated;

    void Load(const SaveLoadService& saveLoadService);
    void UnLoad() { _whileLoaded.Reset(); }

    const ProgressLevelConfig& Config() const;

    int LevelNumber() const { return _model->Data().LevelNumber.Value(); }
    void IncrementLevel();
    void DebugForceSetLevel(int levelNumber);

private:
    Ref<SaveModelProgressLevel> _model;
    LifetimeScope _whileLoaded;
};

} // namespace pindra::economy
