/*
 * Loads, changes and reports the coin count. Every write goes through `SetCoins`, which keeps it
 * at 0 or more.
 */
#include "economy/coins/CoinsService.h"

#include "economy/app/PanelNames.h"
#include "economy/config/EconomicsConfig.h"
#include "engine/core/Saturate.h"
#include "framework/ui/UI.h"

namespace pindra::economy {

void CoinsService::Load(const SaveLoadService& saveLoadService) {
    _model = saveLoadService.GetSaveModel<SaveModelCoins>();
    if (Coins() == SaveDataCoins::NeverSet)
        SetCoins(EconomicsConfig::Current().CoinsConfig.InitialCoinsCount);
    else
        SetCoins(Coins()); // A record from elsewhere may hold less than nothing.
    // Subscribed last, so the writes above raise no `EventCoinsUpdated`.
    _model->Data().Coins.ValueChanged.Subscribe(_whileLoaded, [this] { EventCoinsUpdated.Raise(Coins()); });
}

void CoinsService::SetCoins(int value) {
    _model->Data().Coins.SetValue(std::max(value, 0));
}

int CoinsService::AddCoins(int value) {
    const int before = Coins();
    SetCoins(SaturatingAdd(before, value));
    return before;
}

// A price equal to the count succeeds: 100 of 100 leaves 0 and returns 100. Test the optional
// itself, as a free purchase with an empty wallet returns 0.
std::optional<int> CoinsService::TrySpendCoins(int value, bool isOpenStoreIfNotEnough) {
    if (const int before = Coins(); before >= value) {
        // 64 bits hold the difference of any two ints.
        SetCoins(Saturate(std::int64_t{before} - value));
        return before;
    }
    if (isOpenStoreIfNotEnough)
        UI::Instance()->OpenPopup(PopupName::StorePopup);
    return std::nullopt;
}

} // namespace pindra::economy
