/*
 * Plays short runs of the whole game to check the rules that join its flows: where a win leads,
 * when ads, offers and boosters come, and what losing or leaving costs. Settings are written
 * before a start, since they count from the next one, and they stay for later starts in the same
 * test. Each start is a new installation, so lives, coins and scores begin afresh, and what a case
 * needs of them is passed to the start or set after it.
 */
#include "economy/coins/CoinsService.h"
#include "economy/flows/FlowTest.h"
#include "economy/lives/LivesService.h"
#include "engine/core/Saturate.h"
#include "framework/messages/MessageManager.h"
#include "framework/saves/SaveLoadService.h"
#include "meta/currency/MetaCurrencyService.h"
#include "monetisation/offers/SaveDataOffers.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::tests {
namespace {

using namespace economy;
using FlowRulesTest = FlowTest;
using testing::Contains;
using testing::Not;

TEST_F(FlowRulesTest, WhereAWinLeads) {
    struct Case {
        int levelNumber;
        int lives;
        int metaCurrency;
        const char* screen;
    };
    // With lives left, a win at 4 or 7 leads into the next level; with none it leads to the main
    // screen, or after level 5 to the meta locations. Level 11 and a meta currency of 500 lead to
    // the main screen in spite of five lives.
    const Case cases[] = {
        {4, 5, 0, "GameScreen"},          {4, 0, 0, "MainScreen"},
        {5, 0, 0, "MetaLocationsScreen"}, {7, 5, 0, "GameScreen"},
        {7, 0, 0, "MainScreen"},          {11, 5, 0, "MainScreen"},
        {7, 5, 500, "MainScreen"},        {std::numeric_limits<int>::max(), 5, 0, "GameScreen"},
    };
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);
    // Levels 4 to 11 stay below this threshold, so a win there does not add to the amount that the
    // case sets.
    SetConfig("/MetaLocationsConfig/MinCompletedLevelNumberToAddCurrencyAfterWin", 100);
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, {} lives", each.levelNumber, each.lives));
        StartInLevel(each.levelNumber);
        // Set after the start, which would otherwise replace them with those of a new
        // installation.
        ResolveService<LivesService>().SetLives(each.lives);
        ResolveService<meta::MetaCurrencyService>().SetMetaCurrency(each.metaCurrency);
        App().WinLevel();
        App().ExitWinScreenRegularReward(each.levelNumber, {});
        // The two waits hold the move between 1.8 and 2.1 s after the exit: not earlier, and not
        // later.
        Play("wait 1.8");
        EXPECT_EQ(State()["screen"], "WinScreen");
        Play("wait 0.3");
        EXPECT_EQ(State()["screen"], each.screen);
        // 4 becomes 5, while the largest int stays as it is instead of overflowing.
        EXPECT_EQ(LevelNumber(), SaturatingAdd(each.levelNumber, 1));
    }
}

TEST_F(FlowRulesTest, InterstitialsBeginAtALevelOrAfterADelayAndMayCarryAReward) {
    // The ad is inferred from the win screen still being there after 2 s, by when a win without an
    // ad has moved on.
    const auto isAdShownAfterWinning = [this](int levelNumber) {
        StartInLevel(levelNumber);
        App().WinLevel();
        App().ExitWinScreenRegularReward(levelNumber, {});
        Play("wait 2");
        return State()["screen"] == "WinScreen";
    };
    // The threshold is inclusive: 6 shows no ad and 7 does.
    SetConfig("/AdsConfig/MinLevelNumberToShowInterstitial", 7);
    EXPECT_FALSE(isAdShownAfterWinning(6));
    EXPECT_TRUE(isAdShownAfterWinning(7));

    SetConfig("/AdsConfig/InterStartPoint", "Delay");
    // The same level 7 that showed an ad a moment ago no longer does, as the level has stopped
    // counting.
    EXPECT_FALSE(isAdShownAfterWinning(7));

    SetConfig("/AdsConfig/MinDelayToShowInterstitialInSec", 1);
    SetConfig("/AdsConfig/InterAfterWinScreen/RewardsPool", Json::parse(R"([{"CoinsCount": 7}])"));
    // Level 4 is below the threshold of 7 that is still in the config, so it is the delay that
    // brings this ad.
    ASSERT_TRUE(isAdShownAfterWinning(4));
    Play("until AdClose; press AdClose; until AcquireSingleRewardPopup; until GameScreen");
    EXPECT_EQ(Coins(), 117);
}

TEST_F(FlowRulesTest, AStreakAtStakeIsWarnedOfFirstAndLostOnlyByGoingOn) {
    const auto score = [] { return ResolveService<monetisation::WinStreakService>().Progression().CurrentScore(); };
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);
    StartInLevelWithStreak();
    Play("press Pause; press Home; until LoseWinStreakProgressPopup; press Close");
    // The first Restart raises the warning about the streak, the second confirms it and leads on
    // to the question about the life. Closing that one keeps both.
    Play("press Restart; press Restart; until LoseLivePopup; press Close");
    Play("screw 3; screw 4; until LosePopup; press GiveUp");
    // Here the warning is a page of the lose popup and not a popup of its own, so the list does
    // not grow.
    EXPECT_EQ(State()["popups"], Json::array({"LosePopup"}));
    Play("press GiveUp; until LoseLivePopup; press Close");
    EXPECT_EQ(score(), 2);

    // The warning has been seen in this popup, so a single GiveUp now leads to the question about
    // the life.
    Play("press GiveUp; press Leave; until MainScreen");
    EXPECT_LT(score(), 2);
    EXPECT_EQ(Lives(), 4);
}

// Bought in the lose popup, or with a purchase in the store that blocks offers, it is not offered when the player
// comes back to the popup from the question about the life.
TEST_F(FlowRulesTest, TheLoseOfferIsSoldOnceAndNotWhileOffersAreBlocked) {
    const auto loseWithAnOffer = [this] {
        StartInLevel(40);
        // The count must be in the save before the level is lost, because the lose popup then
        // comes up with the offer.
        ResolveService<SaveLoadService>()
            .GetSaveModel<monetisation::SaveModelOffers>()
            ->Data()
            .OffersLoseHasLivesShowPopupCount.SetValue(2);
        Play("screw 3; screw 4; until LosePopup; until Purchase:rescue_offer");
    };
    const auto comeBack = [this] {
        // The second of waiting gives an offer time to appear, so that its absence means
        // something.
        Play("press GiveUp; until LoseLivePopup; press Close; wait 1");
        EXPECT_EQ(State()["popups"], Json::array({"LosePopup"}));
        EXPECT_THAT(State()["buttons"], Not(Contains("Purchase:rescue_offer")));
    };
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);

    loseWithAnOffer();
    Play("press Purchase:rescue_offer; press StoreConfirm; wait 2");
    EXPECT_EQ(Coins(), 1700);
    comeBack();
    // Coming back must not pay out the purchase a second time.
    EXPECT_EQ(Coins(), 1700);

    loseWithAnOffer();
    // Without coins KeepPlaying cannot be paid for and opens the store, where the purchase that
    // blocks offers is made.
    ResolveService<CoinsService>().SetCoins(0);
    Play("press KeepPlaying; until StorePopup; press Purchase:mini_coins_pack; press StoreConfirm; wait 2");
    Play("press Close; until LosePopup");
    EXPECT_THAT(State()["buttons"], Contains("Purchase:rescue_offer")) << "it stays in the open popup";
    comeBack();
}

TEST_F(FlowRulesTest, NobodyIsAskedAboutALifeThatIsNotAtStake) {
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);
    StartInLevel(4);
    ResolveService<LivesService>().Timer().TryApplyInfinity(600);
    Play("press Restart; until Pause; screw 3; screw 4; until LosePopup; press GiveUp; until MainScreen");
    // The one event proves that the restart took place and was not just left unasked.
    EXPECT_EQ(CountEvents("game_restart_level"), 1);
    EXPECT_EQ(Lives(), 5);

    // The infinite lives went with the previous installation. From here a life can be lost again,
    // and leaving an untouched level must still cost none.
    SetConfig("/LivesConfig/IsWaitForFirstActionOnLevel", true);
    StartInLevel(4);
    Play("press Pause; press Home; until MainScreen");
    EXPECT_EQ(Lives(), 5);

    // Once a screw has left its hole, the life is at stake.
    StartInLevel(4);
    Play("screw 3; settle; press Pause; press Home; until LoseLivePopup; press Leave; until MainScreen");
    EXPECT_EQ(Lives(), 4);
}

TEST_F(FlowRulesTest, ABoosterCanWaitForThePuzzleToAnnounceIt) {
    SetConfig("/BoostersConfig/BoostersList/0/IsWaitForAvailabilityMessageOnLevel", true);
    StartInLevel(3);
    // The hammer comes at level 6, so announcing it at level 3 must add no button.
    DispatchMessage(gameplay::MessageBoosterIsAvailableOnLevel{"BoosterHammer"});
    EXPECT_THAT(State()["buttons"], testing::UnorderedElementsAre("Pause", "Restart"));

    // The puzzle announces the extra hole once a screw has to wait in the row.
    Play("screw 0; settle");
    // Screw 0 does not have to wait in the row, so nothing is announced yet.
    EXPECT_THAT(State()["popups"], IsEmpty());
    Play("screw 3; until BoosterUnlockedPopup; press Get; press BoosterExtraHole");
    EXPECT_EQ(State()["puzzle"]["holding"].size(), 3);
}

// Keep playing is sold where the puzzle finds no move after it but for a booster, when the player owns that booster, or
// could buy it with the coins that keep playing leaves him, and the level lets him use it. The hammer costs 80 coins
// and comes at level 6, keep playing 100.
TEST_F(FlowRulesTest, KeepPlayingIsSoldForABoosterThatThePlayerHoldsOrCanBuy) {
    // Worked through: 180 coins less 100 for keep playing leave the 80 that the hammer costs,
    // while 179 leave 79 and sell nothing. With 160 the remaining 60 are too few for the hammer,
    // so the sale rests on the extra hole. At level 5 even a hammer in hand does not help.
    const struct {
        const char* name;
        int levelNumber;
        PreferenceMap prefs;
        bool isOfUse;
        std::vector<std::string> boosters;
        bool isSold;
    } cases[] = {
        {"of use by itself", 10, {{"Coins", 100}}, true, {}, true},
        {"no booster would help", 10, {{"Coins", 1000}}, false, {}, false},
        {"held", 10, {{"Coins", 100}, {"BoosterHammer", 1}}, false, {"BoosterHammer"}, true},
        {"bought with what is left", 10, {{"Coins", 180}}, false, {"BoosterHammer"}, true},
        {"a coin short", 10, {{"Coins", 179}}, false, {"BoosterHammer"}, false},
        {"one of two bought", 10, {{"Coins", 160}}, false, {"BoosterHammer", "BoosterExtraHole"}, true},
        {"not yet unlocked", 5, {{"Coins", 1000}, {"BoosterHammer", 1}}, false, {"BoosterHammer"}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartInLevel(each.levelNumber, each.prefs);
        // The loss is announced directly instead of played, so the case alone decides what the
        // puzzle says about boosters.
        DispatchMessage(gameplay::MessageGameLevelLose{"OutOfSlots", each.isOfUse, each.boosters});
        // GiveUp is waited for because it is there whether or not keep playing is sold.
        Play("until GiveUp");
        const Json buttons = State()["buttons"];
        EXPECT_EQ(std::ranges::count(buttons, Json("KeepPlaying")) == 1, each.isSold) << buttons;
    }
}

} // namespace
} // namespace pindra::tests
