/*
 * Counts losses and gives an offer when the count reaches the configured number. The base class
 * does all the counting, while the two final classes only say which place, config and saved values
 * to use, so each keeps its own count, pool and cooldown.
 */
#pragma once

#include "monetisation/offers/OffersControllerEntry.h"

namespace pindra::monetisation {

// The offers of the lose popup: one for every few losses. Losses during the cooldown do not count.
class OffersLose : public OffersControllerEntry {
public:
    // With RequiredShowPopupCount at 3, the first two asks store 1 and 2, and the third stores 0
    // and tries for an offer. Asks before offers are activated are not counted either.
    std::optional<Offer> TryGetOfferOrHandleCounters() final;

protected:
    // Narrows the return type, because the counting needs RequiredShowPopupCount from the lose
    // config.
    const OffersConfigLose& Config() const override = 0;
    virtual ReactivePropertyInt& PoolIndex() const = 0;
    virtual ReactivePropertyInt& ShowPopupCount() const = 0;
};

class OffersLoseHasLives final : public OffersLose {
public:
    std::string_view PurchasePlace() const override { return PurchasePlaceId::OfferLosePopupHasLives; }

private:
    const OffersConfigLose& Config() const override { return Catalogue().OffersConfigLoseHasLives; }
    ReactivePropertyInt& PoolIndex() const override { return Data().OffersLoseHasLivesPoolIndex; }
    ReactivePropertyInt& ShowPopupCount() const override { return Data().OffersLoseHasLivesShowPopupCount; }
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() const override {
        return Data().OffersLoseHasLivesCancelCooldownTime;
    }
};

class OffersLoseNoLives final : public OffersLose {
public:
    std::string_view PurchasePlace() const override { return PurchasePlaceId::OfferLosePopupNoLives; }

private:
    const OffersConfigLose& Config() const override { return Catalogue().OffersConfigLoseNoLives; }
    ReactivePropertyInt& PoolIndex() const override { return Data().OffersLoseNoLivesPoolIndex; }
    ReactivePropertyInt& ShowPopupCount() const override { return Data().OffersLoseNoLivesShowPopupCount; }
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() const override {
        return Data().OffersLoseNoLivesCancelCooldownTime;
    }
};

} // namespace pindra::monetisation
