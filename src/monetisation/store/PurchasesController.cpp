#include "monetisation/store/PurchasesController.h"

#include "engine/async/Wait.h"
#include "engine/storage/Preferences.h"
#include "framework/logging/LogUtility.h"
#include "framework/messages/MessageManager.h"
#include "monetisation/analytics/AnalyticsWrapperService.h"
#include "monetisation/offers/OffersController.h"
#include "monetisation/store/Receipt.h"
#include "services/Network.h"

#include <algorithm>

namespace pindra::monetisation {

using namespace services;

namespace {

// With a transaction's id, the preference that marks it as granted.
constexpr char GrantedKeyPrefix[] = "GrantedTransaction.";

// With a product's id, where the player started its purchase that the store has not answered yet. The store sells a
// product again only once its last purchase is finished, so one place to a product is enough.
constexpr char PlaceKeyPrefix[] = "PurchasePlace.";

AnalyticsWrapperService& Analytics() {
    return ResolveService<AnalyticsWrapperService>();
}

// Without the store's listing there is neither a currency nor a local price.
sdk::PurchaseInfo Describe(const std::string& place, const StoreProductConfig& config,
                           const StoreProduct& listing = {}) {
    return {.placement = place,
            .productId = config.ProductId,
            .productName = config.ProductId,
            .currencyCode = listing.isoCurrencyCode,
            .localizedPrice = static_cast<float>(listing.localizedPrice),
            .realPrice = config.GetDefaultPriceAsFloat()};
}

} // namespace

void PurchasesController::Setup(const StoreConfig& storeConfig, const OffersController& offers) {
    _storeConfig = &storeConfig;
    _offers = &offers;
    AsyncInitialize(storeConfig.GetProductPurchaseList()).Forget();
}

Task<> PurchasesController::AsyncInitialize(std::vector<ProductPurchaseConfig> productPurchaseList) {
    if (_isInitialized)
        co_return;
    while (!Network::IsReachable())
        co_await Delay(2500ms);

    try {
        co_await IStore::Get().InitializeGamingServices("production");
    } catch (const std::exception& error) {
        Log::Warning("{}: The gaming services failed to load. Reason: {}", LogStream::Store, error.what());
    }
    IStore::Get().Initialize(this, std::move(productPurchaseList));
}

void PurchasesController::OnInitialized() {
    _isInitialized = true;
    _initializationError.clear();
    _authenticationError.clear();
}

void PurchasesController::OnInitializeFailed(InitializationFailureReason error, std::string_view message) {
    _initializationError =
        message.empty() ? std::string(EnumName(error)) : fmt::format("{}, {}", EnumName(error), message);
    Log::Warning("{}: In-app purchasing initialization failed: {}", LogStream::Store, _initializationError);
}

void PurchasesController::OnBillingServiceDisconnected() {
    _authenticationError =
        "Unable to connect to the Google Play Billing service. User may not have a Google account on their device.";
}

std::span<const StoreProduct> PurchasesController::GetAllAvailableProducts() const {
    return _isInitialized ? IStore::Get().Products() : std::span<const StoreProduct>();
}

const StoreProduct* PurchasesController::TryGetProductById(std::string_view id) const {
    const auto products = GetAllAvailableProducts();
    const auto product = std::ranges::find(products, id, &StoreProduct::id);
    return product != products.end() ? &*product : nullptr;
}

Task<> PurchasesController::AsyncMakePurchase(std::string productId, std::string purchasePlace) {
    // A second tap only waits for the first one's outcome.
    if (!_isPurchaseInProgress) {
        _currentPurchasePlace = std::move(purchasePlace);
        MakePurchase(productId);
    }
    while (_isPurchaseInProgress)
        co_await NextFrame();
}

// Each refusal tells the player why, but for a product that is not for sale, such as a debug preview's, which is only
// logged. Refusals are the store's answers, not faults, and so are warnings.
void PurchasesController::MakePurchase(const std::string& productId) {
    using enum PurchaseResultMessageType;
    const auto logUnsold = [&productId] {
        Log::Warning("{}: Failed to purchase product {}", LogStream::Store, productId);
    };
    const StoreProductConfig* const config = _storeConfig->GetProductConfig(productId);
    if (!config)
        return logUnsold();
    if (!_offers->IsForSale(productId, _currentPurchasePlace)) {
        Log::Warning("{}: {} is not on offer at {}", LogStream::Store, productId, _currentPurchasePlace);
        return EventCanShowMessagePopup.Raise(PurchaseFailed);
    }
    if (!Network::IsReachable())
        return EventCanShowMessagePopup.Raise(NoInternet);
    if (!_authenticationError.empty())
        return Refuse(*config, _authenticationError, AuthenticationRequired);
    if (!_initializationError.empty())
        return Refuse(*config, _initializationError, PurchaseFailed);
    if (!_isInitialized)
        return Refuse(*config, "Initialization is in progress", PurchaseFailed);

    const StoreProduct* const product = TryGetProductById(productId);
    if (!product || !product->isAvailableToPurchase)
        return logUnsold();

    Analytics().PurchaseInitiate(Describe(_currentPurchasePlace, *config, *product));
    _manualPurchaseProductId = productId;
    _isPurchaseInProgress = true;
    KeepPlace(productId);
    IStore::Get().InitiatePurchase(productId);
}

// The store answers on a later frame, and so after the flush that ends this one: should the game be killed before the
// purchase is granted, the next start still knows where it was bought. A purchase that the store refuses leaves the
// place of the one that it may still be waiting to finish.
void PurchasesController::KeepPlace(const std::string& productId) {
    const std::string key = PlaceKeyPrefix + productId;
    _replacedPlace = Preferences::HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
    Preferences::SetString(key, _currentPurchasePlace);
}

void PurchasesController::GiveBackPlace(const std::string& productId) {
    const std::string key = PlaceKeyPrefix + productId;
    if (const std::optional<std::string> replaced = std::exchange(_replacedPlace, std::nullopt))
        Preferences::SetString(key, *replaced);
    else
        Preferences::DeleteKey(key);
}

void PurchasesController::Refuse(const StoreProductConfig& config, std::string_view error,
                                 PurchaseResultMessageType messageType) {
    const sdk::PurchaseInfo purchase = Describe(_currentPurchasePlace, config);
    Analytics().PurchaseInitiate(purchase);
    Analytics().PurchaseError(purchase, error);
    EventCanShowMessagePopup.Raise(messageType);
}

PurchaseProcessingResult PurchasesController::ProcessPurchase(const StoreProduct& product,
                                                              const StoreTransaction& transaction) {
    // The store may slip in an earlier transaction while the player is buying something else.
    const bool isManual =
        _manualPurchaseProductId == product.id && transaction.state != StoreTransaction::State::Restored;
    if (isManual)
        _isPurchaseInProgress = false;
    if (transaction.state == StoreTransaction::State::Deferred)
        return PurchaseProcessingResult::Pending;

    if (isManual)
        _manualPurchaseProductId.reset();
    const bool isNew = transaction.state == StoreTransaction::State::Purchased &&
                       !Preferences::HasKey(GrantedKeyPrefix + transaction.id);
    if (isNew)
        Complete(product, transaction, isManual);
    else if (const StoreProductConfig* const config = _storeConfig->GetProductConfig(product.id))
        config->Acquire(true);
    return Preferences::Flush() ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

// A purchase is the same whenever it arrives: in this run, at a later start, or after a kill between the payment and
// the grant. The player paid for it, so it brings the whole product, and the offers hear of it where it was bought. The
// goods, the mark, the offers' state and the place go to storage in one write, and the reports follow it.
void PurchasesController::Complete(const StoreProduct& product, const StoreTransaction& transaction, bool isManual) {
    const std::string placeKey = PlaceKeyPrefix + product.id;
    // A purchase left by an older version may not know its place.
    const std::string place = Preferences::GetString(placeKey, isManual ? _currentPurchasePlace : "");
    {
        const Preferences::Transaction wholePurchase;
        Preferences::SetString(GrantedKeyPrefix + transaction.id, product.id);
        Preferences::DeleteKey(placeKey);
        if (const StoreProductConfig* const config = _storeConfig->GetProductConfig(product.id)) {
            config->Acquire(false);
            const ReceiptPayload payload = GetPayloadData(transaction.receipt);
            Analytics().PurchaseSuccess(Describe(place, *config, product),
                                        {.transactionId = transaction.id,
                                         .productType = std::string(EnumName(product.type)),
                                         .receipt = transaction.receipt,
                                         .isSandbox = false,
                                         .googlePlayAppPublicKey = _storeConfig->GooglePlayAppPublicKey,
                                         .androidPurchaseSignature = payload.signature,
                                         .androidPurchaseJson = payload.json});
        }
        DispatchMessage(MessagePurchaseCompletedSuccessfully{product.id, place});
    }
    EventCanShowMessagePopup.Raise(PurchaseResultMessageType::PurchaseSuccess);
}

void PurchasesController::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason,
                                           std::string_view message) {
    if (std::exchange(_manualPurchaseProductId, std::nullopt) == product.id)
        GiveBackPlace(product.id);
    _isPurchaseInProgress = false;
    Log::Warning("{}: Purchase Failed: Product:{} Message: {} Reason: {}", LogStream::Store, product.id, message,
                 EnumName(reason));
    EventCanShowMessagePopup.Raise(PurchaseResultMessageType::PurchaseFailed);
    if (const StoreProductConfig* const config = _storeConfig->GetProductConfig(product.id))
        Analytics().PurchaseError(Describe(_currentPurchasePlace, *config, product), EnumName(reason));
}

void PurchasesController::RestorePurchases() {
    if (!_isInitialized)
        return EventCanShowMessagePopup.Raise(PurchaseResultMessageType::RestorePurchasesFailed);

    IStore::Get().RestoreTransactions([self = Ref(this)](bool isSuccess, std::string_view error) {
        if (self)
            self->OnRestored(isSuccess, error);
    });
}

void PurchasesController::OnRestored(bool isSuccess, std::string_view error) {
    if (isSuccess && std::ranges::any_of(GetAllAvailableProducts(), &StoreProduct::hasReceipt)) {
        EventCanShowMessagePopup.Raise(PurchaseResultMessageType::RestorePurchasesSuccess);
    } else {
        Log::Warning("Restore purchases failed. Reason: {}", error);
        EventCanShowMessagePopup.Raise(PurchaseResultMessageType::RestorePurchasesFailed);
    }
    EventPurchasesRestored.Raise(isSuccess);
}

} // namespace pindra::monetisation
