#pragma once

#include "framework/saves/SaveLoadService.h"
#include "meta/currency/SaveDataMetaLocations.h"

namespace pindra::meta {

// The bricks that won levels pay and buildings cost. The amount never falls below 0.
class MetaCurrencyService final : public Trackable, public IService {
public:
    // With the new amount, after it was saved.
    Event<int> EventMetaCurrencyUpdated;

    void Load(const SaveLoadService& saveLoadService);
    void UnLoad() { _whileLoaded.Reset(); }

    int MetaCurrency() const { return _model->Data().MetaCurrency.Value(); }
    void SetMetaCurrency(int value);
    void AddMetaCurrency(int valueToAdd);

    // The first few levels may pay nothing.
    void TryAddMetaCurrencyReward(int completedLevelNumber);

private:
    Ref<SaveModelMetaLocations> _model;
    LifetimeScope _whileLoaded;
};

} // namespace pindra::meta
