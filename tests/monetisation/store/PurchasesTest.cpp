/*
 * Drives purchases through the store service against a simulated store whose behaviour is set in
 * services.json and whose ledger is store.json. A test boots, buys by tapping the dialog, then
 * compares the goods, toasts, completion messages, warnings and analytics events that came of it.
 * Many tests boot again on the same files, since a payment may be taken in one run and granted in
 * another. The rule behind most of them is that a payment yields its goods and its reports once,
 * wherever the run was broken off.
 */
#include "economy/app/PanelNames.h"
#include "economy/boosters/BoostersService.h"
#include "economy/coins/CoinsService.h"
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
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
using testing::_;
using testing::Contains;

constexpr auto& MiniPack = StoreProductId::CoinsPack1_Mini;

// Takes the place of the toast.
class ToastRecorder final : public Component, public IDataConsumer {
public:
    // Keeps a reference, so the vector must outlive the component. The fixture passes its own
    // member.
    explicit ToastRecorder(std::vector<std::string>& texts) : _texts(texts) {}
    void SetData(const std::any& data) override {
        // The cast throws if the popup is opened with anything but its own context type, so a
        // wrong payload fails the test instead of passing unseen.
        _texts.push_back(std::any_cast<UIMessagePopup::UIContext>(data).MessageText);
    }

private:
    std::vector<std::string>& _texts;
};

class PurchasesTest : public EconomyTest {
protected:
    void BootWithStore(std::string_view behaviour = "ok", bool isOnline = true) {
        // Must be written before the boot, which is when the new behaviour takes effect.
        WriteDataFile("services.json", JsonText({{"store", behaviour}, {"network", isOnline}}));
        Boot();
        // Cleared after the boot, so that what an earlier run in the same test left is not counted
        // again.
        toasts.clear();
        completed.clear();
        warnings.clear();
        UI::Instance()->Object().FindChild(PopupName::MessagePopup)->AddComponent<ToastRecorder>(toasts);
        _warningsWatch = Log::LineWritten().Subscribe([this](LogType type, std::string_view text) {
            if (type == LogType::Warning)
                warnings.emplace_back(text);
        });
        RegisterHandler<MessagePurchaseCompletedSuccessfully>(Lifetime::Endless(), [this](const auto& message) {
            completed.push_back(message.productId + " at " + message.purchasePlace);
        });
        // Payments left by an earlier run are delivered in these frames, after the recorders are
        // in place. A test can therefore check the toast of a purchase that it did not make in
        // this run.
        RunFrames(5);
    }

    // Answers the store's dialog, if it asks, once its buttons take a tap, as a player would.
    void Buy(const std::string& productId, std::string_view button = "StoreConfirm",
             std::string_view place = PurchasePlaceId::Store) {
        // Works for purchases with a dialog and for those refused before one. The wait ends when
        // the button can be tapped or when loading is over, so a refusal does not use up the whole
        // second.
        Store().MakePurchase(productId, std::string(place));
        RunFrames(5);
        (void)RunUntil([button] { return Inspection::PointOnButton(button) || !IsLoading(); }, 1s);
        if (const auto point = Inspection::PointOnButton(button)) {
            // The loading popup has to stay up while the store's dialog waits for its answer.
            EXPECT_TRUE(IsLoading());
            Tap(*point);
        }
        RunFrames(5);
        // Holds for success, refusal and cancelling alike: a loading popup left behind would block
        // the player.
        EXPECT_FALSE(IsLoading());
    }

    // Puts the product on show as the daily offer, which alone sells it at the daily offer's place.
    void OfferDaily(const std::string& productId) {
        // The product is put straight into the offer's save, so the test does not depend on which
        // one the offer would pick. The expiry is set up after that, and two frames let the change
        // settle.
        ResolveService<ProgressLevelService>().DebugForceSetLevel(8);
        ResolveService<SaveLoadService>()
            .GetSaveModel<SaveModelOffers>()
            ->Data()
            .OffersMainDailyActiveProductId.SetValue(productId);
        Store().Offers().OffersMainDaily().SetupExpireTime(false);
        RunFrames(2);
    }

    static StoreService& Store() { return ResolveService<StoreService>(); }
    // The expected text comes from the same configuration as the toast, so a change of wording
    // breaks no test.
    static std::string Text(PurchaseResultMessageType type) { return Store().UIStoreConfig().GetPopupMessage(type); }
    static bool IsLoading() { return UI::Instance()->IsPopupShown(PopupName::LoadingPopup); }
    static int Coins() { return ResolveService<CoinsService>().Coins(); }
    static bool HasNoAds() {
        return ResolveService<SaveLoadService>().GetSaveModel<SaveModelAds>()->IsNoAdsActivated();
    }

    // No-ads, coins, seconds of infinite lives and hammers.
    static std::tuple<bool, int, int, int> Goods() {
        // Returned as one tuple and compared whole, so a half-granted pack equals neither the
        // state before the purchase nor the one after it.
        const auto lives = ResolveService<SaveLoadService>().GetSaveModel<SaveModelLives>();
        return {HasNoAds(), Coins(), lives->Data().LivesInfinityAppliedDurationInSec.Value(),
                ResolveService<BoostersService>().GetBoosterCount("BoosterHammer")};
    }

    // Read from the ledger on disk and not from the service. A transaction stays in this list
    // until it is completed, so zero means that nothing is waiting to be delivered again.
    std::size_t UnfinishedCount() const { return Json::parse(ReadDataFile("store.json"))["unfinished"].size(); }

    // The earn events of a product's grant, and the other events of its purchase.
    static std::vector<std::string> PurchaseReports(const std::vector<std::string>& events) {
        // An earn event is known by "shop_" anywhere in its text, the other two by how they start.
        // The mini pack bought in the store gives 2 reports, its earn event and its purchase, and
        // 3 when bought as an offer.
        std::vector<std::string> reports;
        for (const std::string& event : events) {
            if (event.find("shop_") != std::string::npos || event.starts_with("purchase ") ||
                event.starts_with("special_offer_purchased "))
                reports.push_back(event);
        }
        return reports;
    }

    std::vector<std::string> toasts;
    std::vector<std::string> completed;
    std::vector<std::string> warnings;

private:
    Subscription _warningsWatch;
};

TEST_F(PurchasesTest, EachPaymentIsGrantedReportedAndAnnouncedOnce) {
    BootWithStore();
    EXPECT_DOUBLE_EQ(Store().TryGetProductById(MiniPack)->localizedPrice, 0.99);

    Store().MakePurchase(MiniPack, PurchasePlaceId::Store); // With the next line, a double tap.
    Buy(MiniPack);
    // The player starts with 100 coins and the pack holds 500. Had the double tap bought two, this
    // would be 1100.
    EXPECT_EQ(Coins(), 600);
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("shop_mini_coins_pack"), testing::StartsWith("purchase ")));
    EXPECT_THAT(completed, ElementsAre("game.pindra.mini_coins_pack at store"));
    EXPECT_THAT(toasts, ElementsAre(Text(PurchaseSuccess)));

    // Once the first purchase is complete the same pack can be bought again, which gives 1100. The
    // boot that follows must not deliver either payment a second time.
    Buy(MiniPack);
    BootWithStore();
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(UnfinishedCount(), 0u);
}

TEST_F(PurchasesTest, APurchaseThatDoesNotGoThroughSaysWhyAndGrantsNothing) {
    // A null warning means that the case makes no claim about the log. The button matters only
    // where the store gets as far as its dialog.
    const struct {
        const char* behaviour;
        bool isOnline;
        const char* button;
        PurchaseResultMessageType message;
        const char* warning;
    } cases[] = {
        {"ok", true, "StoreCancel", PurchaseFailed, "Reason: UserCancelled"},
        {"fails", true, "StoreConfirm", PurchaseFailed, "Reason: PaymentDeclined"},
        {"init-fails", true, "StoreConfirm", PurchaseFailed, "PurchasingUnavailable"},
        {"no-account", true, "StoreConfirm", AuthenticationRequired, nullptr},
        {"ok", false, "StoreConfirm", NoInternet, nullptr},
    };
    for (const auto& [behaviour, isOnline, button, message, warning] : cases) {
        SCOPED_TRACE(behaviour);
        BootWithStore(behaviour, isOnline);
        Buy(MiniPack, button);
        EXPECT_THAT(toasts, ElementsAre(Text(message)));
        EXPECT_THAT(completed, IsEmpty());
        if (warning)
            EXPECT_THAT(warnings, Contains(HasSubstr(warning))) << "a refusal is no fault of the game's";
    }

    // An unknown product ends in a warning alone, with no toast, and the loading popup must still
    // be gone, as Buy checks.
    BootWithStore();
    Buy("game.pindra.unheard_of");
    EXPECT_THAT(warnings, ElementsAre("Store: Failed to purchase product game.pindra.unheard_of"));
    EXPECT_THAT(toasts, IsEmpty());
    EXPECT_EQ(Coins(), 100);
}

TEST_F(PurchasesTest, TheStoreComesUpOnceTheDeviceIsOnline) {
    BootWithStore("ok", false);
    services::Network::SetReachable(true);
    // The network is back but the store has not come up yet, so there is no product and the first
    // purchase fails. After 2.5 seconds the second one succeeds without a new boot.
    EXPECT_EQ(Store().TryGetProductById(MiniPack), nullptr);
    Buy(MiniPack);
    RunFor(2.5s);
    Buy(MiniPack);
    EXPECT_THAT(toasts, ElementsAre(Text(PurchaseFailed), Text(PurchaseSuccess)));
}

// Deferred, left by a kill between the payment and the grant, or left by an older version that did not keep its place:
// at the start that finds it paid it is a purchase like any other, and its offer ends.
TEST_F(PurchasesTest, APurchaseThatArrivesAtALaterStartIsCompletedWhereItWasBought) {
    const std::string daily = PurchasePlaceId::OfferMainDaily;
    constexpr char Unfinished[] =
        R"({"unfinished": [{"transactionId": "1", "productId": "game.pindra.mini_coins_pack"}]})";
    // The steps in leave bring the files to the state that the next start finds, and place is
    // where the completed purchase must say it was made. An empty place stands for a purchase
    // whose place was not recorded.
    const struct {
        const char* how;
        std::function<void()> leave;
        std::string place;
    } cases[] = {
        {"deferred",
         [&] {
             BootWithStore("deferred");
             OfferDaily(MiniPack);
             Buy(MiniPack, "StoreConfirm", daily);
             BootWithStore("deferred");
             // The refused attempt is made at the store, yet the purchase must later be completed
             // at the daily offer. A new attempt may not overwrite the place kept for the pending
             // payment.
             Buy(MiniPack, "StoreConfirm", PurchasePlaceId::Store);
             EXPECT_THAT(toasts, ElementsAre(Text(PurchaseFailed))) << "not sold again while its payment is pending";
             EXPECT_THAT(warnings, ElementsAre(HasSubstr("DuplicateTransaction")));
         },
         daily},
        {"killed before the grant",
         [&] {
             BootWithStore();
             // Staged by hand after the boot, so the running game does not deliver it: the coins
             // are still 100 when the steps end. The ledger holds the payment, and the preference
             // holds the place.
             WriteDataFile("store.json", Unfinished);
             Preferences::SetString(std::string("PurchasePlace.") + MiniPack, daily);
         },
         daily},
        {"left by an older version",
         [&] {
             BootWithStore();
             WriteDataFile("store.json", Unfinished);
         },
         ""},
    };
    for (const auto& [how, leave, place] : cases) {
        SCOPED_TRACE(how);
        // Storage and ledger are both emptied between cases. A leftover transaction would be
        // granted in the next case and spoil its coin count.
        Preferences::DeleteAll();
        WriteDataFile("store.json", "{}");
        leave();
        EXPECT_EQ(Coins(), 100);
        // Drops the events of the preparation, so the reports counted below belong to the start
        // that completes the purchase.
        TakeEvents();

        // With the store now behaving normally the pending payment counts as paid, and 100 coins
        // become 600 without a tap.
        BootWithStore("ok");
        EXPECT_EQ(Coins(), 600);
        EXPECT_THAT(completed, ElementsAre(std::string(MiniPack) + " at " + place));
        EXPECT_THAT(toasts, ElementsAre(Text(PurchaseSuccess)));
        const auto reports = PurchaseReports(TakeEvents());
        // The earn event and the purchase make 2. A purchase at the daily offer also reports the
        // offer as sold, which makes 3.
        EXPECT_EQ(reports.size(), place.empty() ? 2u : 3u);
        EXPECT_EQ(Store().IsForSale(MiniPack, place), place.empty()) << "an offer is sold once, or was not on show";

        // One more start proves that the transaction was closed: the coins stay at 600 and nothing
        // is reported again.
        BootWithStore("ok");
        EXPECT_EQ(Coins(), 600);
        EXPECT_THAT(PurchaseReports(TakeEvents()), IsEmpty());
        EXPECT_EQ(UnfinishedCount(), 0u);
    }
}

// Killed just before any write or any report, the next starts neither lose nor double the goods, and no report is
// doubled or tells of goods that are not in storage: the reports go out after the write that holds the goods. Only a
// kill while they go out leaves the rest of them unsent.
TEST_F(PurchasesTest, AKillAtAnyMomentNeitherLosesNorDoublesTheGoodsOrTheirReports) {
    // What a kill leaves behind: the database, its write-ahead file and the store's ledger, with
    // the number of events sent by then. The flag marks a moment when the goods are stored but
    // part of their reports is still to go.
    struct Disk {
        std::string database, journal, ledger;
        std::size_t reported = 0;
        bool isAmongReportsOfAWrite = false;
    };
    // The pack adds 2000 coins to the starting 100, two hours of infinite lives, which are 7200
    // seconds, and two hammers.
    const std::tuple paidFor(true, 2100, 7200, 2);
    constexpr std::size_t AllReports = 7; // Five grants, the purchase, the offer.
    std::vector<std::string> events;
    const auto readDisk = [&] {
        // New events are gathered first, because both the count and the flag below are worked out
        // from the full list.
        std::ranges::move(TakeEvents(), std::back_inserter(events));
        const bool isAmongReports = Goods() == paidFor && PurchaseReports(events).size() < AllReports;
        return Disk{ReadDataFile("preferences.db"), ReadDataFile("preferences.db-wal"), ReadDataFile("store.json"),
                    events.size(), isAmongReports};
    };

    BootWithStore();
    OfferDaily(StoreProductId::NoAdsPack);
    const auto before = Goods();
    std::vector<Disk> kills;
    // Holds the files as the previous write left them. A flush is announced after the write, when
    // the older database can no longer be read from disk.
    Disk last = readDisk();
    const Subscription watch = Preferences::Flushed().Subscribe([&](const auto&) {
        Disk now = readDisk();
        // Pairs the old database files with the ledger and event count of now, which is what a
        // kill between the payment and this write would leave. The flag is not given and so stays
        // false.
        kills.push_back({last.database, last.journal, now.ledger, now.reported}); // Just before this write.
        last = std::move(now);
    });
    // Takes a picture before each event goes out. It also renews last, so the next write is
    // compared with the newest state.
    beforeEachEvent = [&] { kills.push_back(last = readDisk()); };
    Buy(StoreProductId::NoAdsPack, "StoreConfirm", PurchasePlaceId::OfferMainDaily);
    // Cleared because the function refers to locals of this test, and the starts below send events
    // that are no part of the purchase.
    beforeEachEvent = {};
    kills.push_back(readDisk());
    ASSERT_EQ(Goods(), paidFor);
    ASSERT_EQ(PurchaseReports(events).size(), AllReports);
    // Guards the loop below, which would pass without checking anything if no moments had been
    // recorded.
    ASSERT_GE(kills.size(), 10u);

    for (const Disk& disk : kills) {
        SCOPED_TRACE(&disk - kills.data());
        // The game has to be down before its files are replaced, so that the next start reads the
        // restored ones.
        Quit();
        WriteDataFile("preferences.db", disk.database);
        WriteDataFile("preferences.db-wal", disk.journal);
        // Empty text means that the store had written no ledger yet. An empty object replaces it,
        // since empty text does not parse as JSON.
        WriteDataFile("store.json", disk.ledger.empty() ? "{}" : disk.ledger);
        // Begins with the events that were already out at the kill, so a report repeated by a
        // later start would push the total above 7.
        std::vector<std::string> reported(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(disk.reported));
        // The first start finishes what the kill broke off. The second must find nothing left to
        // do.
        for (int start = 0; start < 2; ++start) {
            BootWithStore();
            std::ranges::move(TakeEvents(), std::back_inserter(reported));
            EXPECT_EQ(UnfinishedCount(), 0u);
        }
        const bool isPaid = Goods() == paidFor;
        // All of the goods or none of them, since the payment may not have been made yet when the
        // kill came.
        EXPECT_TRUE(isPaid || Goods() == before);
        const std::size_t expected = isPaid ? AllReports : 0;
        // Goods already stored are not granted again, so the reports cut off by the kill are not
        // made up for: up to 7 are allowed. At any other moment the number must be exactly 7, or 0
        // if nothing was paid.
        if (disk.isAmongReportsOfAWrite)
            EXPECT_LE(PurchaseReports(reported).size(), expected);
        else
            EXPECT_EQ(PurchaseReports(reported).size(), expected);
    }
}

TEST_F(PurchasesTest, TheTransactionStaysOpenWhileItsGoodsAreNotInStorage) {
    BootWithStore();
    // A controller of the test's own is called directly, so its answer to the store can be seen
    // without the store acting on it.
    PurchasesController controller;
    controller.Setup(Store().StoreConfig(), Store().Offers());
    const services::StoreProduct product{.id = MiniPack};
    {
        // While this scope is open the goods cannot be flushed to storage. Completing the
        // transaction now would lose them in a kill, so the answer has to be Pending, which makes
        // the store deliver it again.
        const Preferences::Transaction noFlushSucceeds;
        EXPECT_EQ(controller.ProcessPurchase(product, {.id = "1"}), services::PurchaseProcessingResult::Pending);
    }
    // The same transaction delivered again is completed without a second grant: 100 + 500 is 600,
    // where granting twice would give 1100.
    EXPECT_EQ(controller.ProcessPurchase(product, {.id = "1"}), services::PurchaseProcessingResult::Complete);
    EXPECT_EQ(Coins(), 600);
}

TEST_F(PurchasesTest, WhatIsOwnedIsNotSoldAgainAndComesBackAsNoAdsAlone) {
    BootWithStore();
    // Nothing is owned yet, so restoring fails, with a warning and a toast.
    Store().RestorePurchases();
    RunFrames(2);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Restore purchases failed. Reason: ")));
    Buy(StoreProductId::NoAdsPack);
    Buy(StoreProductId::NoAdsPack);
    // The first warning is the one from the failed restore. The second pack is refused because the
    // first is still owned.
    EXPECT_THAT(warnings, ElementsAre(_, HasSubstr("DuplicateTransaction")));
    EXPECT_THAT(toasts, ElementsAre(Text(RestorePurchasesFailed), Text(PurchaseSuccess), Text(PurchaseFailed)));

    Preferences::DeleteAll(); // A new install.
    BootWithStore();
    Store().RestorePurchases();
    RunFrames(2);
    // The preferences were deleted but the store's ledger was not, so ownership is still known.
    // Only the lasting part of the pack returns: the coins stay at 100, with no lives or hammers.
    EXPECT_EQ(Goods(), std::tuple(true, 100, 0, 0));
    EXPECT_THAT(toasts, ElementsAre(Text(RestorePurchasesSuccess)));
}

TEST_F(PurchasesTest, ADamagedLedgerIsKeptAndTheStoreStillSells) {
    // The text breaks off before its closing brace, so it does not parse.
    WriteDataFile("store.json", "{\"owned\": 3");
    BootWithStore();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ledger")));
    // The damaged text is kept under another name, unchanged, so the record of what was owned is
    // not overwritten when the store starts a new ledger.
    EXPECT_EQ(ReadDataFile("store.json.unreadable"), "{\"owned\": 3");
    Buy(MiniPack);
    EXPECT_EQ(Coins(), 600);
}

} // namespace
} // namespace pindra::tests
