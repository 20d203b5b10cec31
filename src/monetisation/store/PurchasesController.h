#pragma once

// Sells the catalogue through the platform's store, one purchase at a time.
//
// Nothing paid is lost and nothing is granted twice, wherever the game is killed: the goods and the id of their
// transaction reach storage in one write, and only then may the store finish the transaction. Killed before that
// write, the store delivers it again and it is granted; killed after, it is recognised by its id.
//
// A purchase that arrives in a later run, deferred or cut short by a kill, is completed as one that the player has just
// made: it keeps the place where it was started, is reported once and announced, and ends its offer if that offer is
// still on show; the offer engine says which product an offer sells.

#include "engine/core/Event.h"
#include "monetisation/store/PurchaseMessages.h"
#include "monetisation/store/StoreConfig.h"

namespace pindra::monetisation {

class OffersController;

class PurchasesController final : public Trackable, public services::IStoreListener {
public:
    // With the store's answer.
    Event<bool> EventPurchasesRestored;
    Event<PurchaseResultMessageType> EventCanShowMessagePopup;

    // Brings the store up as soon as the device is online. The catalogue and the offers must outlive the controller.
    void Setup(const StoreConfig& storeConfig, const OffersController& offers);
    bool IsInitialized() const { return _isInitialized; }

    // Ends when the purchase was refused, granted, failed or deferred.
    Task<> AsyncMakePurchase(std::string productId, std::string purchasePlace);

    void RestorePurchases();

    // Null until the store is initialised, and for a product that it does not know.
    const services::StoreProduct* TryGetProductById(std::string_view id) const;
    std::span<const services::StoreProduct> GetAllAvailableProducts() const;

    void OnInitialized() override;
    void OnInitializeFailed(services::InitializationFailureReason error, std::string_view message) override;
    void OnBillingServiceDisconnected() override;
    services::PurchaseProcessingResult ProcessPurchase(const services::StoreProduct& product,
                                                       const services::StoreTransaction& transaction) override;
    void OnPurchaseFailed(const services::StoreProduct& product, services::PurchaseFailureReason reason,
                          std::string_view message) override;

private:
    Task<> AsyncInitialize(std::vector<ProductPurchaseConfig> productPurchaseList);
    void MakePurchase(const std::string& productId);
    void Refuse(const StoreProductConfig& config, std::string_view error, PurchaseResultMessageType messageType);
    void KeepPlace(const std::string& productId);
    void GiveBackPlace(const std::string& productId);
    void Complete(const services::StoreProduct& product, const services::StoreTransaction& transaction, bool isManual);
    void OnRestored(bool isSuccess, std::string_view error);

    const StoreConfig* _storeConfig = nullptr;
    const OffersController* _offers = nullptr;
    bool _isInitialized = false;
    std::string _initializationError;
    std::string _authenticationError;

    // What the player asked for last, until it is granted or fails. A deferred purchase is no longer in progress.
    std::optional<std::string> _manualPurchaseProductId;
    bool _isPurchaseInProgress = false;
    std::string _currentPurchasePlace;

    // The saved place that the purchase in progress took over, if any.
    std::optional<std::string> _replacedPlace;
};

} // namespace pindra::monetisation
