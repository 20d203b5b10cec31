#pragma once

#include "monetisation/offers/OffersEnterLevel.h"
#include "monetisation/offers/OffersLose.h"
#include "monetisation/offers/OffersMain.h"

namespace pindra::monetisation {

// Owns the five kinds of special offer, and the block that keeps them quiet for a time after any purchase.
class OffersController final : public Trackable {
public:
    // The catalogue must outlive the controller.
    void Initialize(const StoreConfig& storeConfig, IDateTimeService& dateTimeService, SaveModelOffers& saveModelOffers,
                    economy::ProgressLevelService& progressLevelService);
    void DeInitialize();

    monetisation::OffersMainDaily& OffersMainDaily() { return _mainDaily; }
    monetisation::OffersMainPermanent& OffersMainPermanent() { return _mainPermanent; }
    monetisation::OffersLoseHasLives& OffersLoseHasLives() { return _loseHasLives; }
    monetisation::OffersLoseNoLives& OffersLoseNoLives() { return _loseNoLives; }
    monetisation::OffersEnterLevel& OffersEnterLevel() { return _enterLevel; }

    // Whether a purchase of the product may begin at the place. At the place of a kind of offer, only that kind's offer
    // on show is for sale, and only its purchase there ends it; anywhere else, as in the store, everything is.
    bool IsForSale(std::string_view productId, std::string_view purchasePlace) const;

    bool IsOffersBlocked() const { return OffersBlockedUntilTime() > _clock->Now(); }
    DateTime OffersBlockedUntilTime() const { return _offersBlockedUntilTime; }
    void DebugCancelOffersBlocked();

private:
    std::array<OffersControllerEntry*, 5> Kinds();
    std::array<const OffersControllerEntry*, 5> Kinds() const;
    void Handle(const MessagePurchaseCompletedSuccessfully& message);

    const StoreConfig* _storeConfig = nullptr;
    Ref<IDateTimeService> _clock;
    Ref<SaveModelOffers> _model;
    DateTime _offersBlockedUntilTime;
    LifetimeScope _whileInitialized;

    monetisation::OffersMainDaily _mainDaily;
    monetisation::OffersMainPermanent _mainPermanent;
    monetisation::OffersLoseHasLives _loseHasLives;
    monetisation::OffersLoseNoLives _loseNoLives;
    monetisation::OffersEnterLevel _enterLevel;
};

} // namespace pindra::monetisation
