/*
 * Keeps the amount of currency in the save model and passes its changes on to listeners. `Load`
 * has to come first, since amounts are read from and written to the model that it fetches.
 */
#include "meta/currency/MetaCurrencyService.h"

#include "economy/config/EconomicsConfig.h"
#include "engine/core/Saturate.h"

namespace pindra::meta {

void MetaCurrencyService::Load(const SaveLoadService& saveLoadService) {
    _model = saveLoadService.GetSaveModel<SaveModelMetaLocations>();
    SetMetaCurrency(MetaCurrency()); // A record from elsewhere may hold less than nothing.
    // Subscribed after the correction above, so that the correction does not raise the event
    // through this subscription.
    _model->Data().MetaCurrency.ValueChanged.Subscribe(_whileLoaded,
                                                       [this] { EventMetaCurrencyUpdated.Raise(MetaCurrency()); });
}

void MetaCurrencyService::SetMetaCurrency(int value) {
    _model->Data().MetaCurrency.SetValue(std::max(value, 0));
}

void MetaCurrencyService::AddMetaCurrency(int valueToAdd) {
    // A negative value takes currency away, but no further than 0: adding -8 to 5 leaves 0.
    SetMetaCurrency(SaturatingAdd(MetaCurrency(), valueToAdd));
}

void MetaCurrencyService::TryAddMetaCurrencyReward(int completedLevelNumber) {
    const MetaLocationsConfig& config = economy::EconomicsConfig::Current().MetaLocationsConfig;
    // Also keeps `GetCurrencyReward` from counting a negative number of levels since the first
    // paying one.
    if (completedLevelNumber >= config.MinCompletedLevelNumberToAddCurrencyAfterWin)
        AddMetaCurrency(config.GetCurrencyReward(completedLevelNumber));
}

} // namespace pindra::meta
