/*
 * Runs the five offer kinds as one group: it sets them up, passes completed purchases to them and
 * asks them whether a product is for sale. It also keeps the time until which offers are blocked,
 * both in a member that is read and in the save model, from which Initialize restores it.
 */
#include "monetisation/offers/OffersController.h"

#include "framework/messages/MessageManager.h"

namespace pindra::monetisation {

// A new kind must be added to both overloads: this one drives setup and purchases, the const one
// the sale check.
std::array<OffersControllerEntry*, 5> OffersController::Kinds() {
    return {&_mainDaily, &_mainPermanent, &_loseHasLives, &_loseNoLives, &_enterLevel};
}

std::array<const OffersControllerEntry*, 5> OffersController::Kinds() const {
    return {&_mainDaily, &_mainPermanent, &_loseHasLives, &_loseNoLives, &_enterLevel};
}

bool OffersController::IsForSale(std::string_view productId, std::string_view purchasePlace) const {
    for (const OffersControllerEntry* const kind : Kinds()) {
        // The first kind with this place decides alone, even if its answer is no.
        if (kind->PurchasePlace() == purchasePlace)
            return kind->IsForSale(productId);
    }
    return true;
}

void OffersController::Initialize(const StoreConfig& storeConfig, IDateTimeService& dateTimeService,
                                  SaveModelOffers& saveModelOffers,
                                  economy::ProgressLevelService& progressLevelService) {
    _storeConfig = &storeConfig;
    _clock = dateTimeService;
    _model = saveModelOffers;
    // With nothing saved, the block ends now; IsOffersBlocked compares with a strict >, so that
    // counts as not blocked.
    _offersBlockedUntilTime = _model->Data().OffersBlockedUntilTime.Value().value_or(_clock->Now());

    for (OffersControllerEntry* const kind : Kinds())
        kind->Initialize(storeConfig, *this, dateTimeService, saveModelOffers, progressLevelService);
    // As the store loads, and so before any view: those that follow a purchase find its offer ended when they hear of
    // it.
    RegisterHandler<MessagePurchaseCompletedSuccessfully>(_whileInitialized,
                                                          [this](const auto& message) { Handle(message); });
}

void OffersController::DeInitialize() {
    for (OffersControllerEntry* const kind : Kinds())
        kind->DeInitialize();
    _whileInitialized.Reset();
}

void OffersController::Handle(const MessagePurchaseCompletedSuccessfully& message) {
    // Counted from now and not added to an earlier block: with 30 minutes set, purchases at 12:00
    // and 12:10 block until 12:40. It is set before the kinds are told, so they already see the
    // block while handling the purchase.
    _offersBlockedUntilTime = _clock->Now() + std::chrono::minutes(_storeConfig->BlockOffersAfterPurchaseDurationInMin);
    _model->Data().OffersBlockedUntilTime.SetValue(_offersBlockedUntilTime);
    for (OffersControllerEntry* const kind : Kinds())
        kind->HandleCompletedPurchase(message);
}

void OffersController::DebugCancelOffersBlocked() {
    _model->Data().OffersBlockedUntilTime.SetValue(std::nullopt);
    // The member is reset too, because IsOffersBlocked reads it and not the saved value.
    _offersBlockedUntilTime = _clock->Now();
}

} // namespace pindra::monetisation
