#include "monetisation/offers/OffersMain.h"

#include "engine/async/Wait.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace pindra::monetisation {

void OffersMain::DoInitialize() {
    if (!ReactiveCancelCooldownTime().Value())
        SetupFollowingCancelCooldownTime(false);
    ActiveProductId().ValueChanged.Subscribe(WhileInitialized(), [this] { EventActiveOfferUpdated.Raise(); });
}

std::optional<Offer> OffersMain::TryGetActiveOffer() const {
    return IsOffersActivated() && HasActiveProductId() ? TryMakeOffer(*ActiveProductId().Value()) : std::nullopt;
}

std::optional<Offer> OffersMain::ShowActiveOffer() {
    std::optional<Offer> offer = TryGetActiveOffer();
    if (offer)
        Show(offer->OfferConfig.ProductId);
    return offer;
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

std::string_view OffersMainDaily::ProductOnShow() const {
    return IsOffersActivated() && HasActiveProductId() ? std::string_view(*ActiveProductId().Value()) : "";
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
    if (expireTime > Now())
        _expiry = ExpireAtTheEnd().Start(WhileInitialized());
    else
        ClearActiveProductId();
}

// On the wall clock, as its countdown and the next start read it: an offer whose countdown reads zero has gone, also
// when the device's clock was moved on, and one whose clock was moved back runs for the time that it shows. The last
// wait ends with the offer, so that its button and popup go in the frame after.
Task<> OffersMainDaily::ExpireAtTheEnd() {
    for (TimeSpan left = _cachedExpireTime - Now(); left > 0s; left = _cachedExpireTime - Now())
        co_await RealDelay(std::min<Seconds>(125ms, left));
    ClearActiveProductId();
    EventExpireTimerCompleted.Raise();
}

// Only while the one last shown is still the active one: a later pick replaces it.
std::string_view OffersMainPermanent::ProductOnShow() const {
    const std::string_view shown = OffersMain::ProductOnShow();
    return IsOffersActivated() && HasActiveProductId() && shown == *ActiveProductId().Value() ? shown : "";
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
