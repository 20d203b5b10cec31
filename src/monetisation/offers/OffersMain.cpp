#include "monetisation/offers/OffersMain.h"

#include "engine/async/Wait.h"
#include "engine/storage/Preferences.h"

namespace pindra::monetisation {

void OffersMain::DoInitialize() {
    if (!ReactiveCancelCooldownTime().Value())
        SetupFollowingCancelCooldownTime(false);
    ActiveProductId().ValueChanged.Subscribe(WhileInitialized(), [this] { EventActiveOfferUpdated.Raise(); });
}

std::optional<Offer> OffersMain::TryGetActiveOffer() const {
    return IsOffersActivated() && HasActiveProductId() ? TryMakeOffer(*ActiveProductId().Value()) : std::nullopt;
}

bool OffersMain::HasActiveProductId() const {
    const std::optional<std::string>& id = ActiveProductId().Value();
    return id && !id->empty();
}

void OffersMainDaily::DoInitialize() {
    OffersMain::DoInitialize();
    SetCachedExpireTime(Data().OffersMainDailyExpireTime.Value().value_or(Now() + 10s));
}

std::optional<Offer> OffersMainDaily::TryGetOfferOrHandleCounters() {
    if (!IsReady() || IsOffersBlocked())
        return std::nullopt;

    const Preferences::Transaction offerAndItsTimes;
    std::optional<Offer> offer = TryTakeNextOffer(Data().OffersMainDailyPoolIndex);
    if (offer) {
        ActiveProductId().SetValue(offer->OfferConfig.ProductId);
        SetupExpireTime(false);
    }
    return offer;
}

std::optional<TimeSpan> OffersMainDaily::TryGetActiveExpireTime() const {
    return HasActiveProductId() ? std::optional(_cachedExpireTime - Now()) : std::nullopt;
}

void OffersMainDaily::SetupExpireTime(bool isSetToNow) {
    const DateTime end = MinutesFromNow(isSetToNow ? 0 : Catalogue().OffersConfigMainDaily.DefaultExpireDurationInMin);
    Data().OffersMainDailyExpireTime.SetValue(end);
    SetCachedExpireTime(end);
}

void OffersMainDaily::SetCachedExpireTime(DateTime expireTime) {
    _cachedExpireTime = expireTime;
    _expiry.Stop();
    if (const TimeSpan remaining = expireTime - Now(); remaining > 0s)
        _expiry = ExpireAfter(remaining).Start(WhileInitialized());
    else
        ClearActiveProductId();
}

// In real time, so that setting the device's clock does not move it.
Task<> OffersMainDaily::ExpireAfter(Seconds remaining) {
    co_await RealDelay(remaining);
    ClearActiveProductId();
    EventExpireTimerCompleted.Raise();
}

std::optional<Offer> OffersMainPermanent::TryGetOfferOrHandleCounters() {
    if (!IsReady())
        return std::nullopt;

    const Preferences::Transaction offerAndItsCooldown;
    std::optional<Offer> offer = TryTakeNextOffer(Data().OffersMainPermanentPoolIndex);
    if (offer)
        ActiveProductId().SetValue(offer->OfferConfig.ProductId);
    return IsOffersBlocked() ? std::nullopt : offer;
}

} // namespace pindra::monetisation
