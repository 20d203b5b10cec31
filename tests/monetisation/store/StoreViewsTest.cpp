#include "economy/app/PanelNames.h"
#include "economy/config/EconomicsConfig.h"
#include "framework/ui/UI.h"
#include "game_support/GameTest.h"
#include "monetisation/offers/Offer.h"
#include "monetisation/store/PriceText.h"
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

    static StoreConfig& Catalogue() { return EconomicsConfig::Current().StoreConfig; }

    void ShowOffer(const char* productId) {
        UI::Instance()->OpenPopup(PopupName::EnterLevelOfferPopup,
                                  Offer{*Catalogue().GetProductConfig(productId), "test"});
        Play("wait 1");
    }
};

TEST_F(StoreViewsTest, WritesPrices) {
    const Font& font = Font::Get();
    EXPECT_EQ(PriceText::GetPriceWithCurrency(4.99, "EUR", font), "€4.99");
    EXPECT_EQ(PriceText::GetPriceWithCurrency(120, "AMD", font), "AMD120.00") << "the font has no dram sign";

    EXPECT_EQ(PriceText::GetPriceBeforeDiscount(4.99f, "$", 50, font), "$10.00");
    EXPECT_EQ(PriceText::GetPriceBeforeDiscount(1.99, "$", 30, font), "$6.63");
    EXPECT_EQ(PriceText::GetPriceBeforeDiscount(1.97, "$", 20, font), "$9.85") << "0.15 short is too far to round up";
}

TEST_F(StoreViewsTest, LeavesOutAPartRowAndAGroupWithoutAView) {
    std::vector<StoreGroupConfig>& groups = Catalogue().GroupList;
    groups[0].GroupId = "Unknown";
    groups[2].ProductList.pop_back();

    UI::Instance()->OpenPopup(PopupName::StorePopup);
    EXPECT_EQ(UI::Instance()->Object().GetComponentsInChildren<UIStoreProduct>().size(), 3 + 3);
}

TEST_F(StoreViewsTest, AnOfferThatIsReplacedShowsAndSellsTheNewProduct) {
    ShowOffer(StoreProductId::NoAdsPack);
    EXPECT_THAT(State()["texts"], IsSupersetOf({"No Ads Pack", "Forever", "2000", "x2", "2h", "$7.99"}));

    ShowOffer(StoreProductId::BundlePack2_Medium);
    ShowOffer(StoreProductId::CoinsPack1_Mini);
    for (const char* gone : {"Forever", "x5", "3h"})
        EXPECT_THAT(State()["texts"], Not(Contains(gone)));

    Play("press Purchase:mini_coins_pack; until StoreConfirm");
    EXPECT_THAT(State()["texts"], Contains("Buy this for $0.99?"));
}

} // namespace
} // namespace pindra::tests
