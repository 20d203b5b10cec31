#pragma once

// Sells the catalogue through the platform's store, one purchase at a time.
//
// Nothing paid is lost and nothing is granted twice, wherever the game is killed: the goods and the id of their
// transaction reach storage in one write, and only then may the store finish the transaction. Killed before that
// write, the store delivers it again and it is granted; killed after, it is recognised by its id.
//
// A purchase that arrives in a later run, deferred or cut short by a kill, is completed as one that the player has just
// made: it keeps the place where it was started, ends its offer, is reported once and announced.

#include "engine/core/Event.h"
#include "monetisation/store/PurchaseMessages.h"
#include "monetisation/store/StoreConfig.h"

#include <map>

namespace pindra::monetisation {

class PurchasesController final : public Trackable, public services::IStoreListener {
public:
    // With the store's answer.
    Event<bool> EventPurchasesRestored;
    Event<PurchaseResultMessageType> EventCanShowMessagePopup;

    // Brings the store up as soon as the device is online. The catalogue must outlive the controller.
    void Setup(const StoreConfig& storeConfig);
    bool IsInitialized() const { return _isInitialized; }

    // Ends when the purchase was refused, granted, failed or deferred.
    Task<> AsyncMakePurchase(std::string productId, std::string purchasePlace);

    // An offer is sold once: bought at an offer's place, in this run or arriving from an earlier one, a product is sold
    // there no more until an offer of it is shown there anew. The store's own place sells everything.
    bool IsForSale(std::string_view productId, std::string_view purchasePlace) const;
    void OfferAnew(std::string_view purchasePlace);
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
    bool _isInitialized = false;
    std::string _initializationError;
    std::string _authenticationError;

    // What the player asked for last, until it is granted or fails. A deferred purchase is no longer in progress.
    std::optional<std::string> _manualPurchaseProductId;
    bool _isPurchaseInProgress = false;
    std::string _currentPurchasePlace;

    // By the offer's place, what was bought there last.
    std::map<std::string, std::string, std::less<>> _soldOffers;

    // The saved place that the purchase in progress took over, if any.
    std::optional<std::string> _replacedPlace;
};

} // namespace pindra::monetisation
