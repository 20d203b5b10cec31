#include "engine/assets/Json.h"
#include "engine/assets/Localization.h"
#include "engine/async/Wait.h"
#include "engine/core/WallClock.h"
#include "services/StandInBehaviour.h"
#include "services/dialog/SystemDialog.h"
#include "services/store/StoreLedger.h"

#include <algorithm>

namespace pindra::services {

namespace {

using State = StoreTransaction::State;

StoreBehaviour Behaviour() {
    return StandInBehaviour::Current().store;
}

// In the form of a real one, and signed by nobody.
std::string ReceiptOf(const StoreLedger::Entry& entry) {
    const Json purchase{{"orderId", entry.transactionId}, {"productId", entry.productId}};
    const Json payload{{"json", JsonText(purchase)}, {"signature", "unsigned"}};
    return JsonText({{"Store", "StandIn"}, {"TransactionID", entry.transactionId}, {"Payload", JsonText(payload)}});
}

// Sells whatever it is told of, at the fallback price, and takes no money. A purchase counts as paid from the moment at
// which it is in the ledger's file.
class StoreStandIn final : public IStore {
public:
    Task<> InitializeGamingServices(std::string /*environmentName*/) override { co_await NextFrame(); }

    void Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) override {
        _listener = listener;
        Later([this, products = std::move(products)] { Connect(products); });
    }

    std::span<const StoreProduct> Products() const override { return _products; }

    void InitiatePurchase(std::string_view productId) override {
        Later([this, id = std::string(productId)] { Ask(id); });
    }

    void RestoreTransactions(RestoreCallback onDone) override {
        Later([this, onDone = std::move(onDone)] {
            if (Behaviour() == StoreBehaviour::Fails)
                return onDone(false, "The store was told to fail.");
            DeliverOwned();
            onDone(true, "");
        });
    }

private:
    void Later(std::function<void()> answer) { CallAfter(NextFrame(), _listener.TargetLifetime(), std::move(answer)); }

    StoreProduct* Find(std::string_view productId) {
        const auto product = std::ranges::find(_products, productId, &StoreProduct::id);
        return product != _products.end() ? &*product : nullptr;
    }

    void Connect(const std::vector<ProductDefinition>& definitions) {
        if (Behaviour() == StoreBehaviour::NoAccount)
            return _listener->OnBillingServiceDisconnected();
        if (Behaviour() == StoreBehaviour::InitFails)
            return _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "");

        _ledger = StoreLedger::Load();
        for (const ProductDefinition& definition : definitions) {
            if (!Find(definition.id)) {
                _products.push_back({.id = definition.id,
                                     .type = definition.type,
                                     .title = definition.fallbackTitle,
                                     .isoCurrencyCode = "USD",
                                     .localizedPrice = definition.fallbackPriceInDollars,
                                     .hasReceipt = _ledger.Holds(definition.id)});
            }
        }
        _listener->OnInitialized();

        DeliverOwned();
        for (const StoreLedger::Entry& entry : std::vector(_ledger.unfinished)) {
            const bool isStillDeferred = entry.isDeferred && Behaviour() == StoreBehaviour::Deferred;
            Deliver(entry, isStillDeferred ? State::Deferred : State::Purchased);
        }
    }

    void Ask(const std::string& productId) {
        const StoreProduct* const product = Find(productId);
        if (!product)
            return Fail({.id = productId}, PurchaseFailureReason::ProductUnavailable);
        if (_dialog)
            return Fail(*product, PurchaseFailureReason::ExistingPurchasePending);
        if (product->type != ProductType::Consumable && product->hasReceipt)
            return Fail(*product, PurchaseFailureReason::DuplicateTransaction, "The player has it already.");
        // As the platform's store does, it sells a consumable again only once its last purchase is finished.
        if (std::ranges::count(_ledger.unfinished, productId, &StoreLedger::Entry::productId) > 0)
            return Fail(*product, PurchaseFailureReason::DuplicateTransaction, "Its last purchase is not finished.");

        const bool isDeferred = Behaviour() == StoreBehaviour::Deferred;
        const SystemDialog dialog{
            .name = "StoreDialog",
            .title = product->title,
            .paragraphs = {Localization::Format(isDeferred ? "store_dialog.question_deferred" : "store_dialog.question",
                                                fmt::format("${:.2f}", product->localizedPrice))},
            .note = Localization::Text("store_dialog.note"),
            .choices = {{"StoreConfirm", Localization::Text("store_dialog.confirm"),
                         [this, product] { Later([this, product] { Charge(*product); }); }},
                        {"StoreCancel", Localization::Text("store_dialog.cancel"),
                         [this, product] {
                             Later([this, product] { Fail(*product, PurchaseFailureReason::UserCancelled); });
                         }}},
        };
        _dialog = dialog.Show();
    }

    void Charge(const StoreProduct& product) {
        if (Behaviour() == StoreBehaviour::Fails)
            return Fail(product, PurchaseFailureReason::PaymentDeclined, "The store was told to fail.");

        // With the time in it, an id does not come again even after the ledger was lost.
        const StoreLedger::Entry entry{
            .transactionId = fmt::format("{}-{}", WallClock::Now().UtcTicks(), ++_ledger.transactionCount),
            .productId = product.id,
            .isDeferred = Behaviour() == StoreBehaviour::Deferred};
        _ledger.unfinished.push_back(entry);
        if (!_ledger.Save()) {
            _ledger.unfinished.pop_back();
            return Fail(product, PurchaseFailureReason::PurchasingUnavailable, "The ledger cannot be written.");
        }
        Deliver(entry, entry.isDeferred ? State::Deferred : State::Purchased);
    }

    void Fail(const StoreProduct& product, PurchaseFailureReason reason, std::string_view message = {}) const {
        _listener->OnPurchaseFailed(product, reason, message);
    }

    void DeliverOwned() {
        for (const StoreLedger::Entry& entry : _ledger.owned)
            Deliver(entry, State::Restored);
    }

    // A product that this run did not register waits in the ledger.
    void Deliver(const StoreLedger::Entry& entry, State state) {
        StoreProduct* const product = Find(entry.productId);
        if (!product)
            return;

        product->hasReceipt = true;
        const auto result = _listener->ProcessPurchase(*product, {entry.transactionId, state, ReceiptOf(entry)});
        if (state == State::Purchased && result == PurchaseProcessingResult::Complete)
            Finish(entry.transactionId, *product);
    }

    void Finish(const std::string& transactionId, StoreProduct& product) {
        std::erase_if(_ledger.unfinished, [&](const auto& entry) { return entry.transactionId == transactionId; });
        if (product.type != ProductType::Consumable)
            _ledger.owned.push_back({transactionId, product.id});
        product.hasReceipt = _ledger.Holds(product.id);
        _ledger.Save();
    }

    Ref<IStoreListener> _listener;
    std::vector<StoreProduct> _products;
    StoreLedger _ledger;
    Ref<SceneObject> _dialog;
};

} // namespace

std::unique_ptr<IStore> IStore::CreateStandIn() {
    return std::make_unique<StoreStandIn>();
}

} // namespace pindra::services
