#pragma once

// The platform's in-app purchasing. A paid purchase is a transaction, which the store delivers to its listener at every
// start until the listener answers `Complete`. So the listener must expect the same transaction more than once, and
// must not answer `Complete` before the goods are in storage. Every answer comes on a later frame.

#include "engine/async/Task.h"
#include "engine/core/EnumNames.h"
#include "services/OutsideService.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pindra::services {

BOOST_DEFINE_ENUM_CLASS(ProductType, Consumable, NonConsumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        UserCancelled, PaymentDeclined, DuplicateTransaction)

enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;

    // For a store that keeps no listing of its own.
    std::string fallbackTitle;
    double fallbackPriceInDollars = 0;
};

// A product as the store lists it.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    bool isAvailableToPurchase = true;

    // It is owned, or paid for and not yet finished.
    bool hasReceipt = false;
};

struct StoreTransaction {
    enum class State {
        Purchased,
        Deferred, // Confirmed but not paid yet.
        Restored, // Finished earlier, and delivered again because the player still owns the product.
    };

    std::string id;
    State state = State::Purchased;

    // JSON, with the store's own JSON as the text of its "Payload". Never to be logged.
    std::string receipt;
};

// To be implemented by something `Trackable`.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason error, std::string_view message) = 0;

    // While initialising, which may then never end.
    virtual void OnBillingServiceDisconnected() = 0;

    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product,
                                                     const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                  std::string_view message) = 0;
};

class IStore : public OutsideService<IStore> {
public:
    using RestoreCallback = std::function<void(bool isSuccess, std::string_view error)>;

    static std::unique_ptr<IStore> CreateStandIn();

    // The platform's services that purchasing builds on. May throw.
    virtual Task<> InitializeGamingServices(std::string environmentName) = 0;

    virtual void Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) = 0;

    // Empty until initialised, and fixed from then on.
    virtual std::span<const StoreProduct> Products() const = 0;

    // Ends in one call of `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(std::string_view productId) = 0;

    // Delivers what the player owns, then calls back.
    virtual void RestoreTransactions(RestoreCallback onDone) = 0;
};

} // namespace pindra::services
