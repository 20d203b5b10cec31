#include "monetisation/offers/OffersController.h"

#include "framework/messages/MessageManager.h"

namespace pindra::monetisation {

std::array<OffersControllerEntry*, 5> OffersController::Kinds() {
    return {&_mainDaily, &_mainPermanent, &_loseHasLives, &_loseNoLives, &_enterLevel};
}

void OffersController::Initialize(const StoreConfig& storeConfig, IDateTimeService& dateTimeService,
                                  SaveModelOffers& saveModelOffers,
                                  economy::ProgressLevelService& progressLevelService) {
    _storeConfig = &storeConfig;
    _clock = dateTimeService;
    _model = saveModelOffers;
    _offersBlockedUntilTime = _model->Data().OffersBlockedUntilTime.Value().value_or(_clock->Now());

    for (OffersControllerEntry* const kind : Kinds())
        kind->Initialize(storeConfig, *this, dateTimeService, saveModelOffers, progressLevelService);
    RegisterHandler<MessagePurchaseCompletedSuccessfully>(_whileInitialized,
                                                          [this](const auto& message) { Handle(message); });
}

void OffersController::DeInitialize() {
    for (OffersControllerEntry* const kind : Kinds())
        kind->DeInitialize();
    _whileInitialized.Reset();
}

void OffersController::Handle(const MessagePurchaseCompletedSuccessfully& message) {
    _offersBlockedUntilTime = _clock->Now() + std::chrono::minutes(_storeConfig->BlockOffersAfterPurchaseDurationInMin);
    _model->Data().OffersBlockedUntilTime.SetValue(_offersBlockedUntilTime);
    for (OffersControllerEntry* const kind : Kinds())
        kind->HandleCompletedPurchase(message);
}

void OffersController::DebugCancelOffersBlocked() {
    _model->Data().OffersBlockedUntilTime.SetValue(std::nullopt);
    _offersBlockedUntilTime = _clock->Now();
}

} // namespace pindra::monetisation
