/*
 * Keeps the rules that the kinds of offer share: what a kind sells, how long it rests after
 * showing, and how it takes the next product from its pool. A kind checks its own conditions and
 * then calls TryTakeNextOffer, which marks the product as shown. IsForSale compares against that
 * mark, and a completed purchase wipes it. The cooldown's end lives both in the save and in a
 * cached copy that the checks read, so both are written together.
 */
#include "monetisation/offers/OffersControllerEntry.h"

#include "monetisation/analytics/AnalyticsWrapperService.h"
#include "monetisation/offers/OffersController.h"

namespace pindra::monetisation {

void OffersControllerEntry::Initialize(const StoreConfig& storeConfig, OffersController& offersController,
                                       IDateTimeService& dateTimeService, SaveModelOffers& saveModelOffers,
                                       economy::ProgressLevelService& progressLevelService) {
    _storeConfig = &storeConfig;
    _controller = offersController;
    _clock = dateTimeService;
    _model = saveModelOffers;
    _progress = progressLevelService;
    // Needs `_model` and `_clock` set above: the saved time is reached through Data(). With none
    // saved the cooldown ends now, which the strict `<` in IsCooldownActive reads as over.
    _cancelCooldownTime = ReactiveCancelCooldownTime().Value().value_or(Now());
    DoInitialize();
}

bool OffersControllerEntry::IsForSale(std::string_view productId) const {
    return !productId.empty() && productId == ProductOnShow();
}

// Bought at this place, the product was on offer here when its purchase began, so it is reported as bought from the
// offer, however late it arrives. It ends the offer only if that offer still sells it.
void OffersControllerEntry::HandleCompletedPurchase(const MessagePurchaseCompletedSuccessfully& message) {
    if (message.purchasePlace != PurchasePlace())
        return;
    ResolveService<AnalyticsWrapperService>().OfferPurchased(PurchasePlace(), message.productId);
    if (!IsForSale(message.productId))
        return;
    // OffersMainDaily takes its product on show from the save instead, so for that kind it is the
    // hook below that ends the offer.
    _productOnShow.clear();
    DoHandleCompletedPurchase();
}

void OffersControllerEntry::SetupFollowingCancelCooldownTime(bool isSetToNow) {
    _cancelCooldownTime = MinutesFromNow(isSetToNow ? 0 : Config().CooldownDurationInMin);
    ReactiveCancelCooldownTime().SetValue(_cancelCooldownTime);
}

bool OffersControllerEntry::IsOffersBlocked() const {
    return _controller->IsOffersBlocked();
}

std::optional<Offer> OffersControllerEntry::TryTakeNextOffer(ReactivePropertyInt& poolIndex) {
    const auto pick = Config().TryGetNextOffer(poolIndex.Value());
    std::optional<Offer> offer = pick ? TryMakeOffer(pick->productId) : std::nullopt;
    if (offer) {
        poolIndex.SetValue(pick->index);
        Show(pick->productId);
        ResolveService<AnalyticsWrapperService>().OfferShow(PurchasePlace(), pick->productId);
        SetupFollowingCancelCooldownTime(false);
    }
    return offer;
}

std::optional<Offer> OffersControllerEntry::TryMakeOffer(std::string_view productId) const {
    if (const StoreProductConfig* const product = Catalogue().GetProductConfig(productId))
        return Offer{*product, std::string(PurchasePlace())};
    return std::nullopt;
}

DateTime OffersControllerEntry::MinutesFromNow(int minutes) const {
    // At 23:00 a duration of 90 minutes is cut to 60, since midnight comes first.
    return std::min(Now() + std::chrono::minutes(minutes), _clock->Today().AddDays(1));
}

} // namespace pindra::monetisation
