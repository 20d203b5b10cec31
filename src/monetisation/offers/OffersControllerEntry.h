#pragma once

#include "economy/progress/ProgressLevelService.h"
#include "framework/time/IDateTimeService.h"
#include "monetisation/offers/Offer.h"
#include "monetisation/offers/SaveDataOffers.h"
#include "monetisation/store/PurchaseMessages.h"
#include "monetisation/store/StoreConfig.h"

namespace pindra::monetisation {

class OffersController;

// One kind of special offer. The game asks it at its moment; it only answers, and never opens a popup.
class OffersControllerEntry : public Trackable {
public:
    // The catalogue must outlive the kind.
    void Initialize(const StoreConfig& storeConfig, OffersController& offersController,
                    IDateTimeService& dateTimeService, SaveModelOffers& saveModelOffers,
                    economy::ProgressLevelService& progressLevelService);
    void DeInitialize() { _whileInitialized.Reset(); }

    virtual std::string_view PurchasePlace() const = 0;

    // The offer that is due now. It counts as shown, and asking moves the kind's counters: ask once at each moment.
    virtual std::optional<Offer> TryGetOfferOrHandleCounters() = 0;

    // The one rule of what an offer sells: the product that the kind shows now, until a purchase of it at the kind's
    // place ends the offer. A purchase of another product there, such as one bought from an earlier offer and delivered
    // late, ends nothing.
    bool IsForSale(std::string_view productId) const;
    void HandleCompletedPurchase(const MessagePurchaseCompletedSuccessfully& message);

    bool IsOffersActivated() const { return LevelNumber() >= Config().ActivateOffersFromLevelNumber; }
    bool IsCooldownActive() const { return Now() < _cancelCooldownTime; }

    // The end of the cooldown.
    DateTime CancelCooldownTime() const { return _cancelCooldownTime; }

    // Starts a cooldown or, with `isSetToNow`, ends it.
    void SetupFollowingCancelCooldownTime(bool isSetToNow);
    void DebugSetCooldownToNow() { SetupFollowingCancelCooldownTime(true); }

protected:
    virtual const OffersConfig& Config() const = 0;
    virtual ReactivePropertyDateTimeNullable& ReactiveCancelCooldownTime() const = 0;
    virtual void DoInitialize() {}

    // Once a purchase has ended the offer on show.
    virtual void DoHandleCompletedPurchase() {}

    // Empty while the kind shows none. By default the product last shown in this run, until it is bought.
    virtual std::string_view ProductOnShow() const { return _productOnShow; }
    void Show(std::string_view productId) { _productOnShow = productId; }

    bool IsReady() const { return IsOffersActivated() && !IsCooldownActive(); }
    bool IsOffersBlocked() const;

    // Picks the pool's next product, saves its index, shows it, reports it as shown and starts the cooldown. Without a
    // pick, or with one that is not in the catalogue, nothing changes.
    std::optional<Offer> TryTakeNextOffer(ReactivePropertyInt& poolIndex);

    // Nothing for an id that is not in the catalogue.
    std::optional<Offer> TryMakeOffer(std::string_view productId) const;

    // Or the coming midnight, if that is sooner.
    DateTime MinutesFromNow(int minutes) const;

    DateTime Now() const { return _clock->Now(); }
    int LevelNumber() const { return _progress->LevelNumber(); }
    const StoreConfig& Catalogue() const { return *_storeConfig; }
    SaveDataOffers& Data() const { return _model->Data(); }
    Lifetime WhileInitialized() const { return _whileInitialized; }

private:
    const StoreConfig* _storeConfig = nullptr;
    Ref<OffersController> _controller;
    Ref<IDateTimeService> _clock;
    Ref<SaveModelOffers> _model;
    Ref<economy::ProgressLevelService> _progress;
    DateTime _cancelCooldownTime;
    std::string _productOnShow;
    LifetimeScope _whileInitialized;
};

} // namespace pindra::monetisation
