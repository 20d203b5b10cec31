#include "economy/boosters/BoostersService.h"
#include "economy/flows/FlowTest.h"
#include "economy/lives/LivesService.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "gameplay/flow/GameManager.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::tests {
namespace {

using namespace economy;

class CrossingFlowsTest : public FlowTest {
protected:
    // Then runs a few frames, so that a flow that waits can go on.
    void CloseBehindItsBack(std::string_view popupId) {
        ASSERT_TRUE(UI::Instance()->IsPopupShown(popupId));
        UI::Instance()->ClosePopup(popupId);
        Play("wait 0.1");
    }

    void ExpectOnlyTheResult(bool isWinning, int levelNumber) {
        const Json state = State();
        EXPECT_EQ(state["screen"], isWinning ? "WinScreen" : "GameScreen");
        EXPECT_EQ(state["popups"], isWinning ? Json::array() : Json::array({"LosePopup"}));
        EXPECT_EQ(LevelNumber(), levelNumber + isWinning);
        EXPECT_EQ(Lives(), 5);
        EXPECT_EQ(CountEvents(isWinning ? "game_complete_level" : "game_fail_level"), 1);
        EXPECT_EQ(CountEvents("game_start_level"), 1);
        EXPECT_FALSE(IsBannerShown());
    }
};

TEST_F(CrossingFlowsTest, AResultEndsWhateverWasBeingAskedAtNoCost) {
    const std::pair<const char*, void (*)()> questions[] = {
        {"SettingsPopup", [] { App().GamePause(); }},
        {"LoseLivePopup", [] { App().AsyncGameTryRestart().Forget(); }},
        {"AcquireBoosterPopup", [] { App().RequestAcquireBooster("BoosterExtraHole"); }},
    };
    for (const auto& [popupId, ask] : questions) {
        for (const bool isWinning : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, winning: {}", popupId, isWinning));
            StartInLevel(4);
            PrepareLastScrew(isWinning);
            TapLastScrew(isWinning);
            ask();
            ASSERT_TRUE(UI::Instance()->IsPopupShown(popupId));
            Play("wait 3");
            ExpectOnlyTheResult(isWinning, 4);
        }
    }
}

TEST_F(CrossingFlowsTest, AWinUnderTheStreakWarningScores) {
    StartInLevelWithStreak();
    PrepareLastScrew(true);
    TapLastScrew(true);
    App().AsyncGameTryRestart().Forget();
    ASSERT_TRUE(UI::Instance()->IsPopupShown("LoseWinStreakProgressPopup"));
    Play("wait 3");
    ExpectOnlyTheResult(true, 12);
    EXPECT_EQ(ResolveService<monetisation::WinStreakService>().Progression().CurrentScore(), 3);
}

TEST_F(CrossingFlowsTest, AResultUnderAnAdStandsAndAWatchedVideoStillPays) {
    StartInLevel(5); // Where interstitials begin.
    PrepareLastScrew(true);
    TapLastScrew(true);
    App().AsyncGameTryRestart().Forget();
    App().AsyncLoseLivePopupRestart().Forget();
    Play("until AdClose; press AdClose; wait 1");
    ExpectOnlyTheResult(true, 5);

    StartInLevel(4);
    PrepareLastScrew(false);
    TapLastScrew(false);
    App().RequestAcquireBooster("BoosterExtraHole");
    App().AsyncAcquireBoosterPerAds("BoosterExtraHole").Forget();
    App().AsyncAcquireBoosterPerAds("BoosterExtraHole").Forget();
    Play("until AdClose; press AdClose; wait 1");
    ExpectOnlyTheResult(false, 4);
    EXPECT_EQ(ResolveService<BoostersService>().GetBoosterCount("BoosterExtraHole"), 1);
}

TEST_F(CrossingFlowsTest, ABombThatWentOffIsNotReportedToTheNextAttempt) {
    const std::filesystem::path file = options.run.assetsFolder / "levels/trial.json";
    Json level = ParseJsonFile(file);
    level["plates"][2]["holes"][0]["bomb"] = 1;
    ASSERT_FALSE(Files::Replace(file, level.dump()));
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);

    StartInLevel(4);
    Play("screw 0");
    ASSERT_TRUE(Driver().RunUntil([] { return !gameplay::GameManager::GameInProgress(); }, 2s));
    App().LoseLivePopupLeaveAndGiveUp(false, "SettingsPopup");
    App().StartCurrentLevel(false);
    Play("wait 3");
    EXPECT_EQ(CountEvents("game_fail_level"), 0);
    EXPECT_THAT(State()["buttons"], Contains("Pause"));
}

TEST_F(CrossingFlowsTest, ASecondRequestStartsNoSecondFlow) {
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);
    const auto twice = [this](const std::function<void()>& request) {
        request();
        request();
        Play("wait 0.03");
        request();
        Play("wait 0.5");
    };

    StartOnMainScreen(4);
    twice([] { App().StartCurrentLevel(false); });
    EXPECT_EQ(CountEvents("game_start_level"), 1);

    twice([] {
        App().AsyncGameTryRestart().Forget();
        App().GamePause();
    });
    EXPECT_EQ(State()["popups"], Json::array({"LoseLivePopup"}));
    twice([] { App().AsyncLoseLivePopupRestart().Forget(); });
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(CountEvents("game_restart_level"), 1);

    twice([] { App().LoseLivePopupLeaveAndGiveUp(true, "SettingsPopup"); });
    EXPECT_EQ(Lives(), 3);
    EXPECT_FALSE(IsBannerShown());

    // Two starts wait behind one out-of-lives popup.
    ResolveService<LivesService>().RemoveLives(3);
    twice([] { App().StartCurrentLevel(false); });
    Play("press RefillPerCoins; wait 1");
    EXPECT_EQ(CountEvents("game_start_level"), 3);

    twice([] { DispatchMessage(gameplay::MessageGameLevelWin{}); });
    EXPECT_EQ(LevelNumber(), 5);
    twice([] {
        App().ExitWinScreenRegularReward(4, {});
        App().AsyncTryMultiplyRewardByRoulette(2, 4, true, {}).Forget();
    });
    EXPECT_EQ(Coins(), 10);
}

TEST_F(CrossingFlowsTest, APopupThatClosesAnotherWayLeavesNoFlowHanging) {
    SetConfig("/ProgressFeaturesConfig/ProgressFeatureList/0/AvailableAfterLevelNumber", 2);
    StartInLevel(3);
    CloseBehindItsBack("ProgressFeatureUnlockedPopup");
    CloseBehindItsBack("BoosterUnlockedPopup");
    EXPECT_EQ(ResolveService<BoostersService>().GetBoosterCount("BoosterExtraHole"), 1);

    StartInLevelWithStreak();
    Play("press Restart");
    CloseBehindItsBack("LoseWinStreakProgressPopup");
    EXPECT_TRUE(IsBannerShown());
    Play("press Pause");
    EXPECT_EQ(State()["popups"], Json::array({"SettingsPopup"}));
}

TEST_F(CrossingFlowsTest, TheStreakScreenGivesWayToThePlayerAndIsShownLater) {
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);
    StartOnMainScreen(12);
    Play("wait 0.3");
    App().StartCurrentLevel(false);
    Play("wait 2");
    EXPECT_EQ(State()["screen"], "GameScreen");

    Play("press Pause; press Home; press Leave");
    App().OpenSettingsPopupFromHome();
    Play("wait 2");
    EXPECT_EQ(State()["screen"], "MainScreen");
    Play("press Close; until WinStreakScreen");
}

// An offer that the player left the main screen too soon to see is offered again, and not counted as shown.
TEST_F(CrossingFlowsTest, AnOfferThePlayerHasNotSeenIsStillDue) {
    StartOnMainScreen(8);
    Play("clock 21700");
    App().AsyncEnterMainScreen(false).Forget();
    UI::Instance()->OpenScreen("StoreScreen");
    Play("wait 1");
    EXPECT_EQ(State()["popups"], Json::array());
    EXPECT_EQ(CountEvents("special_offer_show"), 0);

    App().AsyncEnterMainScreen(false).Forget();
    Play("until MainDailyOfferPopup");
    EXPECT_EQ(CountEvents("special_offer_show"), 1);
}

} // namespace
} // namespace pindra::tests
