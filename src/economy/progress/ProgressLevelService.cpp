/*
 * Keeps the level number in the save model, where loading, winning and debugging write to the same
 * property. The public event is raised from that property's change, so no writer has to raise it.
 * Load must run before the number is read or changed.
 */
#include "economy/progress/ProgressLevelService.h"

#include "economy/config/EconomicsConfig.h"
#include "engine/core/Saturate.h"

namespace pindra::economy {

void ProgressLevelService::Load(const SaveLoadService& saveLoadService) {
    _model = saveLoadService.GetSaveModel<SaveModelProgressLevel>();
    _model->Data().LevelNumber.SetValue(std::max(LevelNumber(), 1)); // Numbers count from 1.
    _model->Data().LevelNumber.ValueChanged.Subscribe(_whileLoaded,
                                                      [this] { EventLevelNumberUpdated.Raise(LevelNumber()); });
}

const ProgressLevelConfig& ProgressLevelService::Config() const {
    return EconomicsConfig::Current().ProgressLevelConfig;
}

void ProgressLevelService::IncrementLevel() {
    // At the largest int the number stays there and does not wrap round to a negative level.
    _model->Data().LevelNumber.SetValue(SaturatingAdd(LevelNumber(), 1));
}

void ProgressLevelService::DebugForceSetLevel(int levelNumber) {
    _model->Data().LevelNumber.SetValue(std::max(levelNumber, 1));
}

} // namespace pindra::economy
