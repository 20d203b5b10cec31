#pragma once

#include "economy/coins/SaveDataCoins.h"
#include "framework/saves/SaveLoadService.h"

namespace pindra::economy {

// The wallet. The count never falls below 0. Reporting to analytics is the caller's, who gets the count before a
// change.
class CoinsService final : public Trackable, public IService {
public:
    // With the new count, after it was saved.
    Event<int> EventCoinsUpdated;

    void Load(const SaveLoadService& saveLoadService);
    void UnLoad() { _whileLoaded.Reset(); }

    int Coins() const { return _model->Data().Coins.Value(); }
    void SetCoins(int value);

    // Gives the count before.
    int AddCoins(int value);

    // The count before, or nothing when it does not suffice.
    std::optional<int> TrySpendCoins(int value, bool isOpenStoreIfNotEnough);

private:
    Ref<SaveModelCoins> _model;
    LifetimeScope _whileLoaded;
};

} // namespace pindra::economy
