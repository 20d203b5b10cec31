#include "economy/app/PanelNames.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspection.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "framework/ui/UIMessagePopup.h"
#include "game_support/EconomyTest.h"
#include "monetisation/ads/SaveDataAds.h"
#include "monetisation/store/StoreService.h"
#include "services/Network.h"

namespace pindra::tests {
namespace {

using namespace economy;
using namespace monetisation;
using enum PurchaseResultMessageType;

constexpr auto& MiniPack = StoreProductId::CoinsPack1_Mini;

// Takes the place of the toast.
class ToastRecorder final : public Component, public IDataConsumer {
public:
    explicit ToastRecorder(std::vector<std::string>& texts) : _texts(texts) {}
    void SetData(const std::any& data) override {
        _texts.push_back(std::any_cast<UIMessagePopup::UIContext>(data).MessageText);
    }

private:
    std::vector<std::string>& _texts;
};

class PurchasesTest : public EconomyTest {
protected:
    void BootWithStore(std::string_view behaviour = "ok", bool isOnline = true) {
        WriteDataFile("services.json", JsonText({{"store", behaviour}, {"network", isOnline}}));
        Boot();
        toasts.clear();
        completed.clear();
        UI::Instance()->Object().FindChild(PopupName::MessagePopup)->AddComponent<ToastRecorder>(toasts);
        RegisterHandler<MessagePurchaseCompletedSuccessfully>(Lifetime::Endless(), [this](const auto& message) {
            completed.push_back(message.productId + " at " + message.purchasePlace);
        });
        RunFrames(5);
    }

    // Answers the store's dialog, if it asks, once its buttons take a tap, as a player would.
    void Buy(const std::string& productId, std::string_view button = "StoreConfirm") {
        Store().MakePurchase(productId, PurchasePlaceId::Store);
        RunFrames(5);
        (void)RunUntil([button] { return Inspection::PointOnButton(button) || !IsLoading(); }, 1s);
        if (const auto point = Inspection::PointOnButton(button)) {
            EXPECT_TRUE(IsLoading());
            Tap(*point);
        }
        RunFrames(5);
        EXPECT_FALSE(IsLoading());
    }

    static StoreService& Store() { return ResolveService<StoreService>(); }
    static std::string Text(PurchaseResultMessageType type) { return Store().UIStoreConfig().GetPopupMessage(type); }
    static bool IsLoading() { return UI::Instance()->IsPopupShown(PopupName::LoadingPopup); }
    static int Coins() { return ResolveService<CoinsService>().Coins(); }
    static bool HasNoAds() {
        return ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->IsNoAdsActivated();
    }

    // No-ads, coins, seconds of infinite lives and hammers.
    static std::tuple<bool, int, int, int> Goods() {
        const auto lives = ResolveService<SaveLoadService>().GetSaveModel<SaveModelLives>();
        return {HasNoAds(), Coins(), lives->Data().LivesInfinityAppliedDurationInSec.Value(),
                ResolveService<BoostersService>().GetBoosterCount("BoosterHammer")};
    }

    std::size_t UnfinishedCount() const { return Json::parse(ReadDataFile("store.json"))["unfinished"].size(); }

    std::vector<std::string> toasts;
    std::vector<std::string> completed;
};

TEST_F(PurchasesTest, EachPaymentIsGrantedReportedAndAnnouncedOnce) {
    BootWithStore();
    EXPECT_DOUBLE_EQ(Store().TryGetProductById(MiniPack)->localizedPrice, 0.99);

    Store().MakePurchase(MiniPack, PurchasePlaceId::Store); // With the next line, a double tap.
    Buy(MiniPack);
    EXPECT_EQ(Coins(), 600);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("shop_mini_coins_pack"), testing::StartsWith("purchase ")));
    EXPECT_THAT(completed, ElementsAre("game.pindra.mini_coins_pack at store"));
    EXPECT_THAT(toasts, ElementsAre(Text(PurchaseSuccess)));

    Buy(MiniPack);
    BootWithStore();
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(UnfinishedCount(), 0u);
}

TEST_F(PurchasesTest, APurchaseThatDoesNotGoThroughSaysWhyAndGrantsNothing) {
    const struct {
        const char* behaviour;
        bool isOnline;
        const char* button;
        PurchaseResultMessageType message;
        const char* error;
    } cases[] = {
        {"ok", true, "StoreCancel", PurchaseFailed, "Reason: UserCancelled"},
        {"fails", true, "StoreConfirm", PurchaseFailed, "Reason: PaymentDeclined"},
        {"init-fails", true, "StoreConfirm", PurchaseFailed, "PurchasingUnavailable"},
        {"no-account", true, "StoreConfirm", AuthenticationRequired, nullptr},
        {"ok", false, "StoreConfirm", NoInternet, nullptr},
    };
    for (const auto& [behaviour, isOnline, button, message, error] : cases) {
        SCOPED_TRACE(behaviour);
        BootWithStore(behaviour, isOnline);
        Buy(MiniPack, button);
        EXPECT_THAT(toasts, ElementsAre(Text(message)));
        EXPECT_THAT(completed, IsEmpty());
        if (error)
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }

    BootWithStore();
    Buy("game.pindra.unheard_of");
    EXPECT_THAT(TakeErrors(), ElementsAre("Store: Failed to purchase product game.pindra.unheard_of"));
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_EQ(Coins(), 100);
}

TEST_F(PurchasesTest, TheStoreComesUpOnceTheDeviceIsOnline) {
    BootWithStore("ok", false);
    services::Network::SetReachable(true);
    EXPECT_EQ(Store().TryGetProductById(MiniPack), nullptr);
    Buy(MiniPack);
    RunFor(2.5s);
    Buy(MiniPack);
    EXPECT_THAT(toasts, ElementsAre(Text(PurchaseFailed), Text(PurchaseSuccess)));
}

TEST_F(PurchasesTest, ADeferredPurchaseIsGrantedInFullAtTheStartThatFindsItPaid) {
    BootWithStore("deferred");
    Buy(MiniPack);
    BootWithStore("deferred");
    EXPECT_EQ(Coins(), 100);
    Buy(MiniPack);
    EXPECT_THAT(toasts, ElementsAre(Text(PurchaseFailed))) << "it is not sold again while its payment is pending";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DuplicateTransaction")));

    BootWithStore("ok");
    EXPECT_EQ(Coins(), 600);
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_THAT(completed, IsEmpty());

    BootWithStore("ok");
    EXPECT_EQ(Coins(), 600);
}

TEST_F(PurchasesTest, AKillAtAnyWriteNeitherLosesNorDoublesTheGoods) {
    struct Disk {
        std::string database, journal, ledger;
    };
    const auto readDisk = [this] {
        return Disk{ReadDataFile("preferences.db"), ReadDataFile("preferences.db-wal"), ReadDataFile("store.json")};
    };

    BootWithStore();
    std::vector<Disk> kills;
    Disk last = readDisk();
    const Subscription watch = Preferences::Flushed().Subscribe([&](const auto&) {
        const Disk now = readDisk();
        kills.push_back({last.database, last.journal, now.ledger}); // Just before this write.
        kills.push_back(last = now);
    });
    Buy(StoreProductId::NoAdsPack);
    kills.push_back(readDisk());
    const auto paidFor = Goods();
    ASSERT_EQ(paidFor, std::tuple(true, 2100, 7200, 2));
    ASSERT_GE(kills.size(), 3u);

    for (const Disk& disk : kills) {
        SCOPED_TRACE(&disk - kills.data());
        Quit();
        WriteDataFile("preferences.db", disk.database);
        WriteDataFile("preferences.db-wal", disk.journal);
        WriteDataFile("store.json", disk.ledger);
        for (int start = 0; start < 2; ++start) {
            BootWithStore();
            EXPECT_EQ(Goods(), paidFor);
            EXPECT_EQ(UnfinishedCount(), 0u);
        }
    }
}

TEST_F(PurchasesTest, TheTransactionStaysOpenWhileItsGoodsAreNotInStorage) {
    BootWithStore();
    PurchasesController controller;
    controller.Setup(Store().StoreConfig());
    const services::StoreProduct product{.id = MiniPack};
    {
        const Preferences::Transaction noFlushSucceeds;
        EXPECT_EQ(controller.ProcessPurchase(product, {.id = "1"}), services::PurchaseProcessingResult::Pending);
    }
    EXPECT_EQ(controller.ProcessPurchase(product, {.id = "1"}), services::PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), 600);
}

TEST_F(PurchasesTest, WhatIsOwnedIsNotSoldAgainAndComesBackAsNoAdsAlone) {
    BootWithStore();
    Store().RestorePurchases();
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Restore purchases failed. Reason: ")));
    Buy(StoreProductId::NoAdsPack);
    Buy(StoreProductId::NoAdsPack);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DuplicateTransaction")));
    EXPECT_THAT(toasts, ElementsAre(Text(RestorePurchasesFailed), Text(PurchaseSuccess), Text(PurchaseFailed)));

    Preferences::DeleteAll(); // A new install.
    BootWithStore();
    Store().RestorePurchases();
    RunFrames(2);
    EXPECT_EQ(Goods(), std::tuple(true, 100, 0, 0));
    EXPECT_THAT(toasts, ElementsAre(Text(RestorePurchasesSuccess)));
}

TEST_F(PurchasesTest, ADamagedLedgerIsKeptAndTheStoreStillSells) {
    WriteDataFile("store.json", "{\"owned\": 3");
    BootWithStore();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ledger")));
    EXPECT_EQ(ReadDataFile("store.json.unreadable"), "{\"owned\": 3");
    Buy(MiniPack);
    EXPECT_EQ(Coins(), 600);
}

} // namespace
} // namespace pindra::tests
