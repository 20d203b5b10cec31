#pragma once

#include "framework/time/IExpireTimeProvider.h"
#include "monetisation/offers/OffersControllerEntry.h"

namespace pindra::monetisation {

// The offers of the main screen. Their last pick stays active, behind a button. A new install starts in the cooldown.
class OffersMain : public OffersControllerEntry {
public:
    // Raised when another offer becomes active, or none: a pick, an expiry, a purchase.
    Event<> EventActiveOfferUpdated;

    // Neither the cooldown nor the block hides it.
    std::optional<Offer> TryGetActiveOffer() const;

    // The active offer, for its popup opened from the main screen's button: it is on show, and for sale, anew.
    std::optional<Offer> ShowActiveOffer();

protected:
    virtual ReactivePropertyString& ActiveProductId() const = 0;
    bool HasActiveProductId() const;
    void DoInitialize() override;
};

// Active until it expires, at midnight at the latest, or is bought. It expires at its end time on the device's clock,
// wherever that is set, as its countdown reads.
class OffersMainDaily final : public OffersMain, public IExpireTimeProvider {
public:
    // Only when the time runs out while the game runs.
    Event<> EventExpireTimerCompleted;

    std::string_view PurchasePlace() const override { return PurchasePlaceId::OfferMainDaily; }
    std::optional<Offer> TryGetOfferOrHandleCounters() override;
    std::optional<TimeSpan> TryGetActiveExpireTime() const override;

    // Gives the active offer its full time or, with `isSetToNow`, ends it.
    void SetupExpireTime(bool isSetToNow);

private:
    const OffersConfig& Config() const override { return Catalogue().OffersConfigMainDaily; }
    ReactivePropertyString& ActiveProductId() const override { return Data().OffersMainDailyActiveProductId; }
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() const override {
        return Data().OffersMainDailyCancelCooldownTime;
    }
    void DoInitialize() override;
    void DoHandleCompletedPurchase() override { SetupExpireTime(true); }

    // Behind its button the whole time it is active, in this run or the next.
    std::string_view ProductOnShow() const override;

    void SetCachedExpireTime(DateTime expireTime);
    void ClearActiveProductId() { ActiveProductId().SetValue(""); }
    Task<> ExpireAtTheEnd();

    DateTime _cachedExpireTime;
    TaskHandle _expiry;
};

// Active until the next pick replaces it. While offers are blocked it still moves on, but asks for no popup. Bought, it
// stays behind its button, and is for sale again once its popup is opened anew.
class OffersMainPermanent final : public OffersMain {
public:
    std::string_view PurchasePlace() const override { return PurchasePlaceId::OfferMainPermanent; }
    std::optional<Offer> TryGetOfferOrHandleCounters() override;

private:
    std::string_view ProductOnShow() const override;

    const OffersConfig& Config() const override { return Catalogue().OffersConfigMainPermanent; }
    ReactivePropertyString& ActiveProductId() const override { return Data().OffersMainPermanentActiveProductId; }
    ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() const override {
        return Data().OffersMainPermanentCancelCooldownTime;
    }
};

} // namespace pindra::monetisation
