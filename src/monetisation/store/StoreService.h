#pragma once

#include "framework/saves/SaveLoadService.h"
#include "monetisation/offers/OffersController.h"
#include "monetisation/store/PurchasesController.h"
#include "monetisation/store/UIStoreConfig.h"

namespace pindra::monetisation {

// Where views and flows reach the catalogue, purchases and the special offers.
class StoreService final : public Trackable, public IService {
public:
    void Load(IDateTimeService& dateTimeService, const SaveLoadService& saveLoadService,
              economy::ProgressLevelService& progressLevelService);

    // The store itself runs on.
    void UnLoad();

    const monetisation::StoreConfig& StoreConfig() const;
    const monetisation::UIStoreConfig& UIStoreConfig() const;
    OffersController& Offers() { return _offersController; }

    // Covers the game with the loading popup until the purchase has an outcome, which a toast then tells.
    Task<> AsyncMakePurchase(std::string productId, std::string purchasePlace);
    void MakePurchase(std::string productId, std::string purchasePlace);
    void RestorePurchases() { _purchasesController.RestorePurchases(); }

    // What the offers sell decides what a card at their places sells.
    bool IsForSale(std::string_view productId, std::string_view purchasePlace) const {
        return _offersController.IsForSale(productId, purchasePlace);
    }

    // Null until the store is ready, and for a product that it does not know. Cheap enough to ask every frame.
    const services::StoreProduct* TryGetProductById(std::string_view id) const {
        return _purchasesController.TryGetProductById(id);
    }

    // The toast that tells the player of a purchase's outcome, once no loading screen hides it.
    void ShowMessagePopup(PurchaseResultMessageType messageType) const { AsyncShowMessagePopup(messageType).Forget(); }

private:
    Task<> AsyncShowMessagePopup(PurchaseResultMessageType messageType) const;

    PurchasesController _purchasesController;
    OffersController _offersController;
    Subscription _messages;
};

} // namespace pindra::monetisation
