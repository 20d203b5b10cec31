/*
 * Buys no-ads in the running game, from the store's dialog to the end of the toast, and checks
 * that the banner text is gone. It then searches the analytics journal and the log, which must not
 * contain the receipt's payload.
 */
#include "game_support/GameTest.h"
#include "monetisation/store/StoreService.h"

namespace pindra::tests {
namespace {

using namespace monetisation;
using PurchaseInGameTest = GameTest;

TEST_F(PurchaseInGameTest, NoAdsTakesTheBannerAwayAndItsReceiptIsWrittenNowhere) {
    Play("press Accept; until GameScreen; wait 5");
    EXPECT_THAT(State()["texts"], Contains("Placeholder ad"));

    ResolveService<StoreService>().MakePurchase(StoreProductId::NoAds, PurchasePlaceId::Store);
    Play("press StoreConfirm; until MessagePopup; wait 2");
    EXPECT_THAT(State()["popups"], IsEmpty());
    EXPECT_THAT(State()["texts"], testing::Not(Contains("Placeholder ad")));

    // The product's id has to be in the journal, which shows that the purchase was reported and
    // that the search for the payload had something to look through.
    Quit();
    const std::string journal = ReadDataFile("analytics.jsonl");
    EXPECT_THAT(journal, HasSubstr(R"("id_in_app":"game.pindra.no_ads")"));
    EXPECT_THAT(journal, testing::Not(HasSubstr("Payload")));
    EXPECT_THAT(logLines, testing::Not(Contains(HasSubstr("Payload"))));
}

} // namespace
} // namespace pindra::tests
