#pragma once

#include "monetisation/offers/OffersControllerEntry.h"

namespace pindra::monetisation {

// The offer at the start of the level after one that was won with the help of a booster.
class OffersEnterLevel final : public OffersControllerEntry {
public:
    std::string_view PurchasePlace() const override { return PurchasePlaceId::OfferEnterLevel; }
    std::optional<Offer> TryGetOfferOrHandleCounters() override;

    // For the win flow, before the level is unloaded.
    void HandleCompletedLevel(int completedLevelNumber);

private:
    const OffersConfigEnterLevel& Config() const override { return Catalogue().OffersConfigEnterLevel; }
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() const override {
        return Data().OffersEnterLevelCancelCooldownTime;
    }
    void DoInitialize() override;

    // 0 while the present attempt has used none.
    int _usedBoosterOnLevelNumber = 0;
};

} // namespace pindra::monetisation
