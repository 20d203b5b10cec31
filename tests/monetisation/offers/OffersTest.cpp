/*
 * Covers when each kind of offer appears, how long it runs and what ends it. Asking a kind for an
 * offer is not a plain query: it moves counters, starts an offer and steps on through the product
 * pool, so the number and order of the calls decide the answers. Boot with a duration starts the
 * game again after that much time, which is how cooldowns, expiry and saved counters are tested
 * across runs. Purchases arrive as messages that carry a product and a place.
 */
#include "economy/config/EconomicsConfig.h"
#include "engine/core/WallClock.h"
#include "framework/messages/MessageManager.h"
#include "game_support/EconomyTest.h"
#include "gameplay/flow/BoosterMessages.h"
#include "gameplay/flow/LevelMessages.h"
#include "monetisation/store/StoreService.h"

namespace pindra::tests {
namespace {

using namespace economy;
using namespace monetisation;

// On level 8, with a pool of the products "a" and "b" and no cooldown for every kind.
class OffersTest : public EconomyTest {
protected:
    OffersTest() {
        const Json section = Json::parse(R"({"ActivateOffersFromLevelNumber": 8, "DefaultOffersIdPool": ["a", "b"],
            "ProductList": [{"ProductId": "a", "DefaultPriceString": "$1"}, {"ProductId": "b", "DefaultPriceString": "$2"}]})");
        // All five kinds get the same section, so a test needs to set only the value in which its
        // kind differs.
        for (const std::string kind : {"MainDaily", "MainPermanent", "LoseHasLives", "LoseNoLives", "EnterLevel"})
            SetConfig("/StoreConfig/OffersConfig" + kind, section);
        // Level 8 is exactly the level from which the offers are active.
        options.initialPreferences = {{"LevelNumber", 8}};
    }

    static OffersController& Offers() { return ResolveService<StoreService>().Offers(); }
    static OffersMainDaily& Daily() { return Offers().OffersMainDaily(); }
    static ProgressLevelService& Progress() { return ResolveService<ProgressLevelService>(); }
    static std::string IdOf(const std::optional<Offer>& offer) { return offer ? offer->OfferConfig.ProductId : "-"; }

    // A letter for each offer, a dash for each refusal.
    static std::string Ask(OffersControllerEntry& kind, int times = 1) {
        // Each call can change the kind's state. Three asks of a lose offer count as three losses
        // and read "--a".
        std::string answers;
        while (times-- > 0)
            answers += IdOf(kind.TryGetOfferOrHandleCounters());
        return answers;
    }
};

TEST_F(OffersTest, ACooldownBeginsWithTheInstallOutlastsARestartAndEndsAtMidnight) {
    SetConfig("/StoreConfig/OffersConfigMainDaily/CooldownDurationInMin", 300);
    Boot();
    EXPECT_EQ(Ask(Daily()), "-");
    Boot(299min);
    EXPECT_EQ(Ask(Daily()), "-");
    // 299 + 1 minutes make up the full cooldown of 300. The second ask is refused because the
    // offer just given has begun a new one.
    Boot(1min);
    EXPECT_EQ(Ask(Daily(), 2), "a-");
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(special_offer_show {"special_offer_daily_main_screen":"a"})"));

    Boot(6h + 30min); // 23:30.
    // Six and a half hours are more than the cooldown, so the next product of the pool comes up.
    EXPECT_EQ(Ask(Daily()), "b");
    // An offer otherwise runs for 120 minutes, but midnight cuts this one to 30.
    EXPECT_EQ(Daily().TryGetActiveExpireTime(), 30min);
    Boot(30min);
    EXPECT_EQ(IdOf(Daily().TryGetActiveOffer()), "-");
    // Only 30 of the 300 minutes have passed since the last offer, so it is midnight that ends the
    // cooldown; after "b" the pool starts again at "a".
    EXPECT_EQ(Ask(Daily()), "a");
}

// A running offer goes as its countdown reaches zero, wherever the device's clock is set meanwhile: it goes at once
// when the clock is moved past its end, and lasts the longer when the clock is moved back.
TEST_F(OffersTest, ARunningDailyOfferExpiresAtItsEndOnTheDeviceClock) {
    struct Case {
        const char* name;
        Seconds moved, runUntilEnd;
    };
    for (const auto& [name, moved, runUntilEnd] :
         {Case{"left alone", 0s, 20s}, {"moved on past its end", 21s, 0s}, {"moved back", -10min, 10min + 20s}}) {
        SCOPED_TRACE(name);
        // Each round begins a day later and clears the block and the cooldown, so that the round
        // before it cannot hold the new offer back.
        Boot(24h);
        Offers().DebugCancelOffersBlocked();
        Daily().DebugSetCooldownToNow();
        Ask(Daily());
        // The offer lasts 120 minutes, so this leaves 20 s of it to the new run.
        Boot(120min - 20s);
        int expiries = 0;
        // The subscription is made after the last Boot, on the offers of the run that is about to
        // be watched, and is kept in a variable so that it lasts until the end of the round.
        const Subscription watch = Daily().EventExpireTimerCompleted.Subscribe([&] { ++expiries; });

        WallClock::Move(moved);
        if (runUntilEnd > 0s) {
            // This stops 0.1 s before the end; the 0.2 s that follow step over it and must bring
            // one expiry, not several.
            RunFor(runUntilEnd - 0.1s);
            EXPECT_TRUE(Daily().TryGetActiveOffer());
            EXPECT_GT(Daily().TryGetActiveExpireTime(), 0s);
        }
        RunFor(0.2s);
        EXPECT_EQ(expiries, 1);
        EXPECT_FALSE(Daily().TryGetActiveOffer() || Daily().TryGetActiveExpireTime());
    }
}

TEST_F(OffersTest, APurchaseEndsItsOfferAndBlocksAllForTwoDays) {
    Boot();
    Ask(Daily());
    // Drops the event of the show, so that the purchase is compared alone.
    TakeEvents();
    DispatchMessage(MessagePurchaseCompletedSuccessfully{"a", PurchasePlaceId::OfferMainDaily});
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(special_offer_purchased {"special_offer_daily_main_screen":"a"})"));
    EXPECT_EQ(IdOf(Daily().TryGetActiveOffer()), "-");

    Boot(48h - 1min);
    EXPECT_EQ(Ask(Daily()) + Ask(Offers().OffersLoseHasLives(), 3) + Ask(Offers().OffersMainPermanent()), "-----");
    EXPECT_EQ(IdOf(Offers().OffersMainPermanent().TryGetActiveOffer()), "a") << "its button shows all the same";

    Boot(1min);
    // After the full 48 hours the daily and the permanent offer give "b", and the lose offer gives
    // "--a". The three losses during the block have not counted, or "a" would have come sooner.
    EXPECT_EQ(Ask(Daily()) + Ask(Offers().OffersLoseHasLives(), 3) + Ask(Offers().OffersMainPermanent()), "b--ab");
}

// Whether an offer is for sale and whether a purchase ends it are one rule: of its product, at its place. Another
// product bought at the same place, as one from an earlier offer that the store delivers late, ends nothing.
TEST_F(OffersTest, APurchaseEndsOnlyTheOfferOfItsProductAtItsPlace) {
    Boot();
    // The enter-level offer requires that the level before was won with a booster. The current
    // level is 8, so 7 is written straight into the save.
    ResolveService<SaveLoadService>()
        .GetSaveModel<SaveModelOffers>()
        ->Data()
        .OffersUsedBoosterToWinLevelNumber.SetValue(7);
    OffersMainPermanent& permanent = Offers().OffersMainPermanent();
    const struct {
        OffersControllerEntry& kind;
        int asks;
    } kinds[] = {{Daily(), 1},
                 {permanent, 1},
                 {Offers().OffersLoseHasLives(), 3},
                 {Offers().OffersLoseNoLives(), 3},
                 {Offers().OffersEnterLevel(), 1}};
    for (const auto& [kind, asks] : kinds)
        ASSERT_EQ(Ask(kind, asks).back(), 'a') << kind.PurchasePlace();

    const auto isForSale = [](std::string_view product, std::string_view place) {
        return Offers().IsForSale(product, place);
    };
    // The first matching purchase blocks new offers, but those already running stay for sale, or
    // the later rounds would find nothing.
    for (const auto& [kind, asks] : kinds) {
        const std::string place(kind.PurchasePlace());
        SCOPED_TRACE(place);
        EXPECT_TRUE(isForSale("a", place));
        EXPECT_FALSE(isForSale("b", place)) << "not on show there";
        EXPECT_TRUE(isForSale("b", PurchasePlaceId::Store));

        // Each of these two purchases gets one half of the rule wrong, first the product and then
        // the place.
        DispatchMessage(MessagePurchaseCompletedSuccessfully{"b", place});
        DispatchMessage(MessagePurchaseCompletedSuccessfully{"a", PurchasePlaceId::Store});
        EXPECT_TRUE(isForSale("a", place)) << "ended by another product, or by the same one elsewhere";
        DispatchMessage(MessagePurchaseCompletedSuccessfully{"a", place});
        EXPECT_FALSE(isForSale("a", place));
    }
    EXPECT_EQ(IdOf(Daily().TryGetActiveOffer()), "-");
    EXPECT_EQ(IdOf(permanent.TryGetActiveOffer()), "a") << "bought, it stays behind its button";
    EXPECT_EQ(IdOf(permanent.ShowActiveOffer()), "a");
    EXPECT_TRUE(isForSale("a", PurchasePlaceId::OfferMainPermanent)) << "and is for sale once its popup opens anew";
}

TEST_F(OffersTest, LossesCountOnlyOnceActivatedAndOutsideTheCooldown) {
    SetConfig("/StoreConfig/OffersConfigLoseNoLives/CooldownDurationInMin", 60);
    Boot();
    Progress().DebugForceSetLevel(7);
    // Below the activation level the losses are not counted; otherwise the first ask at level 8
    // would already give an offer.
    EXPECT_EQ(Ask(Offers().OffersLoseNoLives(), 4), "----");
    Progress().DebugForceSetLevel(8);
    // The third loss brings "a" and starts the cooldown of 60 minutes, in which the last two asks
    // do not count.
    EXPECT_EQ(Ask(Offers().OffersLoseNoLives(), 5), "--a--");
    EXPECT_EQ(Ask(Offers().OffersLoseHasLives(), 2), "--");

    Boot(1h);
    EXPECT_EQ(Ask(Offers().OffersLoseNoLives(), 3), "--b");
    // The two losses from before the restart were saved, so a single one completes the three. This
    // kind keeps its own count, apart from that of the other lose offer.
    EXPECT_EQ(Ask(Offers().OffersLoseHasLives()), "a");
}

TEST_F(OffersTest, TheEnterLevelOfferFollowsABoostedWinAndKeepsItsInterval) {
    Boot();
    const auto winAndAsk = [](bool isBoosted, bool isRestarted = false) {
        DispatchMessage(gameplay::MessageUseBoosterResponse{"BoosterHammer", isBoosted});
        if (isRestarted)
            DispatchMessage(gameplay::MessageGameLevelRestartCompleted());
        // The win is handled with the number of the level just played, so it has to come before
        // IncrementLevel; the offer is then asked for on the new level.
        Offers().OffersEnterLevel().HandleCompletedLevel(Progress().LevelNumber());
        Progress().IncrementLevel();
        return Ask(Offers().OffersEnterLevel());
    };
    EXPECT_EQ(winAndAsk(false), "-");
    // A restart after the booster cancels its effect, as the level was then won without it.
    EXPECT_EQ(winAndAsk(true, true), "-");
    // After an offer two boosted wins go by without one, and the third brings the next product.
    for (const char* answer : {"a", "-", "-", "b"})
        EXPECT_EQ(winAndAsk(true), answer);
}

TEST_F(OffersTest, APoolFromCodeMayBeShorterOrNameNoProduct) {
    struct Pool : OffersIdPoolProvider {
        std::vector<std::string> GetOffersIdPool() const override { return ids; }
        std::vector<std::string> ids{"b"};
    };
    Boot();
    EXPECT_EQ(Ask(Daily(), 4), "abab");

    const auto pool = std::make_shared<Pool>();
    // The pool is replaced while the game runs, so it has to be read at each ask. The position
    // reached in the longer pool must also stay within a list of one.
    EconomicsConfig::Current().StoreConfig.OffersConfigMainDaily.offersIdPoolProvider = pool;
    EXPECT_EQ(Ask(Daily()), "b");

    TakeEvents();
    pool->ids = {"unheard_of"};
    EXPECT_EQ(Ask(Daily()), "-");
    // An id without a product counts as a refusal and must not be reported as an offer shown.
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

} // namespace
} // namespace pindra::tests
