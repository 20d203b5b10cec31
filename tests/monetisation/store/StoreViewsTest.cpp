/*
 * Plays the game to its main screen and checks what the store and the offer popup show, by reading
 * the texts, buttons and popups on screen. Offers are opened with a product or taken from the
 * offer engine, then bought through scripted presses or answered with a purchase message sent by
 * hand. The tests follow one rule: what is on show must match what would be sold. A second fixture
 * starts the game again for each refusal and compares the toast with the analytics journal.
 */
#include "economy/app/PanelNames.h"
#include "economy/coins/CoinsService.h"
#include "economy/config/EconomicsConfig.h"
#include "economy/progress/ProgressLevelService.h"
#include "framework/messages/MessageManager.h"
#include "framework/saves/SaveLoadService.h"
#include "framework/ui/UI.h"
#include "framework/ui/UIMessagePopup.h"
#include "game_support/GameTest.h"
#include "monetisation/offers/Offer.h"
#include "monetisation/store/PriceText.h"
#include "monetisation/store/StoreService.h"
#include "monetisation/store/UIStoreProduct.h"

namespace pindra::tests {
namespace {

using namespace economy;
using namespace monetisation;
using testing::IsSupersetOf;
using testing::Not;

class StoreViewsTest : public GameTest {
protected:
    StoreViewsTest() { Play("press Accept; until GameScreen; wait 1"); }

    // A reference to the configuration in use, so a test that changes it changes what the next
    // popup is built from.
    static StoreConfig& Catalogue() { return EconomicsConfig::Current().StoreConfig; }

    void ShowOffer(const char* productId, std::string place = "test") {
        ShowOffer(Offer{*Catalogue().GetProductConfig(productId), std::move(place)});
    }

    // Opening the popup while it is already up replaces its offer, and the tests rely on this to
    // go from one product to the next.
    void ShowOffer(const Offer& offer) {
        UI::Instance()->OpenPopup(PopupName::EnterLevelOfferPopup, offer);
        Play("wait 1");
    }

    // The offer of the level after one won with a booster's help, as the offer engine makes it.
    static Offer TakeEnterLevelOffer() {
        ResolveService<ProgressLevelService>().DebugForceSetLevel(8);
        ResolveService<SaveLoadService>()
            .GetSaveModel<SaveModelOffers>()
            ->Data()
            .OffersUsedBoosterToWinLevelNumber.SetValue(7);
        // Throws if the engine makes no offer, so a test cannot go on with an empty one.
        return ResolveService<StoreService>().Offers().OffersEnterLevel().TryGetOfferOrHandleCounters().value();
    }

    // The toast that a purchase brings, closing by itself.
    static void ShowToast() {
        UI::Instance()->OpenPopup(PopupName::MessagePopup,
                                  UIMessagePopup::UIContext{.MessageText = "Thank you", .OnCompletedShow = [] {
                                                                UI::Instance()->ClosePopup(PopupName::MessagePopup);
                                                            }});
    }

    static int Coins() { return ResolveService<CoinsService>().Coins(); }
};

// Each start is refused by the store for a reason of its own, which the player is told.
class RefusedPurchaseTest : public GameTest {
protected:
    // Counts in the journal on disk, which gathers events from the whole test. Callers compare two
    // counts instead of using one alone.
    int CountPurchaseEvents(std::string_view name) const {
        const std::string journal = ReadDataFile("analytics.jsonl");
        const std::string needle = fmt::format(R"("vendor":"Telvio","event":"{}")", name);
        int count = 0;
        for (auto at = journal.find(needle); at != std::string::npos; at = journal.find(needle, at + 1))
            ++count;
        return count;
    }
};

TEST_F(StoreViewsTest, WritesPrices) {
    const Font& font = Font::Get();
    // A currency sign is used if the font can draw it, and the three-letter code stands in if it
    // cannot. Two decimals are written even for a whole number.
    EXPECT_EQ(PriceText::GetPriceWithCurrency(4.99, "EUR", font), "€4.99");
    EXPECT_EQ(PriceText::GetPriceWithCurrency(120, "AMD", font), "AMD120.00") << "the font has no dram sign";

    // 4.99 at half price gives 9.98, which is 0.02 short of a whole price and becomes 10.00. 9.85
    // further down stays as it is.
    EXPECT_EQ(PriceText::GetPriceBeforeDiscount(4.99f, "$", 50, font), "$10.00");
    EXPECT_EQ(PriceText::GetPriceBeforeDiscount(1.99, "$", 30, font), "$6.63");
    EXPECT_EQ(PriceText::GetPriceBeforeDiscount(1.97, "$", 20, font), "$9.85") << "0.15 short is too far to round up";
}

TEST_F(StoreViewsTest, LeavesOutAPartRowAndAGroupWithoutAView) {
    // Both changes come before the popup opens, since it builds its cards then. The renamed group
    // has no view and vanishes whole, and the third, one product short, loses its unfilled row.
    // That leaves 6 cards.
    std::vector<StoreGroupConfig>& groups = Catalogue().GroupList;
    groups[0].GroupId = "Unknown";
    groups[2].ProductList.pop_back();

    UI::Instance()->OpenPopup(PopupName::StorePopup);
    EXPECT_EQ(UI::Instance()->Object().GetComponentsInChildren<UIStoreProduct>().size(), 3 + 3);
}

TEST_F(StoreViewsTest, AnOfferThatIsReplacedShowsAndSellsTheNewProduct) {
    ShowOffer(StoreProductId::NoAdsPack);
    EXPECT_THAT(State()["texts"], IsSupersetOf({"No Ads Pack", "Forever", "2000", "x2", "2h", "$7.99"}));

    // The popup is not closed in between. The last pack holds coins alone, so any row of the
    // earlier packs still on screen is a leftover.
    ShowOffer(StoreProductId::BundlePack2_Medium);
    ShowOffer(StoreProductId::CoinsPack1_Mini);
    for (const char* gone : {"Forever", "x5", "3h"})
        EXPECT_THAT(State()["texts"], Not(Contains(gone)));

    // The price asked is the mini pack's 0.99, which proves that the button sells the product now
    // on show and not the first one.
    Play("press Purchase:mini_coins_pack; until StoreConfirm");
    EXPECT_THAT(State()["texts"], Contains("Buy this for $0.99?"));
}

// Even while a toast tells of the purchase, and the offer's popup stays open behind it.
TEST_F(StoreViewsTest, AnOfferIsSoldOnce) {
    const Offer offer = TakeEnterLevelOffer();
    ShowOffer(offer);
    Play("press Purchase:booster_offer; press StoreConfirm; until MessagePopup");
    EXPECT_THAT(State()["popups"], Contains("EnterLevelOfferPopup"));
    // The button has to go at once, while the toast is still up, or a quick tap could buy the
    // offer twice.
    EXPECT_THAT(State()["buttons"], Not(Contains("Purchase:booster_offer")));
    Play("wait 3");
    EXPECT_EQ(Coins(), 1900);
    // The offer's popup closes only after the toast has closed.
    EXPECT_THAT(State()["popups"], Not(Contains("EnterLevelOfferPopup")));

    // The very same offer object is shown again, so being sold is looked up and not remembered by
    // the popup.
    ShowOffer(offer);
    EXPECT_THAT(State()["buttons"], Not(Contains("Purchase:booster_offer"))) << "opened again, it is sold all the same";
}

// Another product that arrives bought at the offer's place, as one from an earlier offer that the store delivers late,
// leaves the offer in its popup and for sale.
TEST_F(StoreViewsTest, AnOfferStaysWhenAnotherProductIsBoughtAtItsPlace) {
    ShowOffer(TakeEnterLevelOffer());
    // The place matches the offer on show but the product does not, and an offer counts as sold
    // only if both do.
    DispatchMessage(
        MessagePurchaseCompletedSuccessfully{StoreProductId::CoinsPack1_Mini, PurchasePlaceId::OfferEnterLevel});
    // A sold offer closes its popup when the toast goes, so a toast is played out here to show
    // that this one stays.
    ShowToast();
    Play("wait 3");
    EXPECT_THAT(State()["popups"], Contains("EnterLevelOfferPopup"));
    EXPECT_THAT(State()["buttons"], Contains("Purchase:booster_offer"));
}

TEST_F(RefusedPurchaseTest, ACardTheStoreCannotSellSaysWhy) {
    using enum PurchaseResultMessageType;
    // Two of the refusals must add an iap_buy_error event. Being offline must tell the player but
    // add none.
    const struct {
        const char* services;
        PurchaseResultMessageType message;
        int errorEvents;
    } cases[] = {
        {R"({"store": "no-account"})", AuthenticationRequired, 1},
        {R"({"store": "init-fails"})", PurchaseFailed, 1},
        {R"({"network": false})", NoInternet, 0},
    };
    // With this preference set the script reaches the main screen without the press on Accept that
    // the other fixture makes.
    options.run.initialPreferences = {{"VosselGDPR", 1}};
    for (const auto& [services, message, errorEvents] : cases) {
        SCOPED_TRACE(services);
        WriteDataFile("services.json", services);
        Start();
        Play("until GameScreen");
        // Taken after the start, so events of earlier cases and of the start itself are left out
        // of the difference.
        const int errorsBefore = CountPurchaseEvents("iap_buy_error");

        UI::Instance()->OpenPopup(PopupName::StorePopup);
        Play("press Purchase:mini_coins_pack; until MessagePopup");
        EXPECT_THAT(State()["texts"],
                    Contains(ResolveService<StoreService>().UIStoreConfig().GetPopupMessage(message)));
        EXPECT_EQ(CountPurchaseEvents("iap_buy_error") - errorsBefore, errorEvents);
        Play("wait 3");
        // Once the toast has closed, the store alone is open: no loading popup or dialog may be
        // left over it.
        EXPECT_EQ(State()["popups"], Json::array({"StorePopup"}));
    }
}

} // namespace
} // namespace pindra::tests
