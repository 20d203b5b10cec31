#include "economy/boosters/BoostersService.h"
#include "economy/flows/FlowTest.h"
#include "economy/lives/LivesService.h"
#include "engine/ui/Inspection.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "gameplay/flow/GameManager.h"
#include "monetisation/store/StoreService.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::tests {
namespace {

using namespace economy;
using namespace monetisation;

// How a player without lives gets one while a level start waits for it.
enum class Life { Coins, Video, Timer };

class CrossingFlowsTest : public FlowTest {
protected:
    // Nothing unlocks on the way to interrupt, and no main offer is due but the one named.
    static PreferenceMap Player(bool isOutOfLives, std::string_view dueOffer = {}) {
        PreferenceMap prefs{{"LastSeenFeatureUnlockOnLevelNumber", 999}, {"LastSeenBoosterUnlockOnLevelNumber", 999}};
        if (isOutOfLives)
            prefs.insert({{"Lives", 0}, {"Coins", 250}});
        Json offers = Json::object();
        for (const char* kind : {"OffersMainDaily", "OffersMainPermanent"})
            offers[fmt::format("{}CancelCooldownTime", kind)]["Value"] =
                kind == dueOffer ? "2027-01-01T00:00:00" : "2027-12-01T00:00:00";
        prefs.insert({"SaveDataOffers", offers.dump()});
        return prefs;
    }

    // Taps the button a number of frames after the main screen has shown, as a player would, and then gives the
    // player a life if the game asks for one. False when something had opened over the button before the tap landed.
    bool TapAfter(int frames, std::string_view button, Life life = Life::Coins) {
        const std::optional<Vec2> point = Inspection::PointOnButton(button);
        if (!point) {
            ADD_FAILURE() << "no " << button << " to tap";
            return false;
        }
        Driver().RunFrames(frames);
        const Json before = State();
        if (before["screen"] != "MainScreen" || !before["popups"].empty())
            return false;
        Driver().Tap(*point);
        if (Driver().RunUntil([] { return UI::Instance()->IsPopupShown("OutOfLivesPopup"); }, 0.5s)) {
            switch (life) {
            case Life::Coins:
                Play("press RefillPerCoins");
                break;
            case Life::Video:
                Play("press RefillPerAds; until AdClose; press AdClose");
                break;
            case Life::Timer:
                Play("clock 600");
                break;
            }
        }
        Play("wait 0.5");
        return true;
    }

    // Every `step` frames from the first, until the main screen has shown what it had to show before the tap lands.
    static void ForEachFrame(int step, const std::function<bool(int frames)>& tryTap) {
        int frames = 0;
        while (frames < 60 && tryTap(frames))
            frames += step;
        EXPECT_GE(frames, 15) << "the main screen has too little to show for the test to cross it";
    }

    static OffersController& Offers() { return ResolveService<StoreService>().Offers(); }
    static WinStreakProgression& Progression() { return ResolveService<WinStreakService>().Progression(); }
    static WinStreakActivation& Activation() { return ResolveService<WinStreakService>().Activation(); }
    using ActivationState = WinStreakActivation::ActivationState;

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

// Play tapped while the streak screen is due: the start goes on, whatever way the life comes, and the screen waits for
// the next visit to the main screen.
TEST_F(CrossingFlowsTest, AStartThatWaitsForALifeGoesOnAndTheStreakScreenWaits) {
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);
    for (const auto [life, step] : {std::pair(Life::Coins, 2), std::pair(Life::Video, 4), std::pair(Life::Timer, 2)}) {
        ForEachFrame(step, [&](int frames) {
            SCOPED_TRACE(fmt::format("life by {}, Play after {} frames", static_cast<int>(life), frames));
            StartOnMainScreen(12, Player(true));
            if (!TapAfter(frames, "Play", life))
                return false;
            EXPECT_EQ(State()["screen"], "GameScreen");
            EXPECT_EQ(Coins(), life == Life::Coins ? 150 : 250);
            App().LoseLivePopupLeaveAndGiveUp(false, "SettingsPopup");
            Play("until WinStreakScreen");
            return true;
        });
    }
}

// Whatever the player taps as a main offer is on its way, the offer is counted only if its popup then stays open, and
// stays due if not.
TEST_F(CrossingFlowsTest, AnOfferIsCountedOnlyIfItIsSeen) {
    const struct {
        const char* button;
        bool isOutOfLives;
        const char* dueOffer;
    } ways[] = {
        {"Play", true, "OffersMainDaily"},
        {"Play", false, "OffersMainDaily"},
        {"Play", false, "OffersMainPermanent"},
        {"OpenWinStreak", false, "OffersMainDaily"},
    };
    for (const auto& [button, isOutOfLives, dueOffer] : ways) {
        const bool isPermanent = dueOffer == std::string_view("OffersMainPermanent");
        ForEachFrame(2, [&](int frames) {
            SCOPED_TRACE(fmt::format("{} after {} frames, out of lives: {}, permanent offer: {}", button, frames,
                                     isOutOfLives, isPermanent));
            PreferenceMap player = Player(isOutOfLives, dueOffer);
            if (std::string_view(button) == "OpenWinStreak") {
                Json streak = Json::object();
                streak["ActiveStateEndTime"]["Value"] = (*options.run.startTime + 24h).ToIsoString();
                player.insert({"SaveDataWinStreak", streak.dump()});
            }
            StartOnMainScreen(12, player);
            const bool isTapped = TapAfter(frames, button);

            const OffersMain& kind = isPermanent ? static_cast<OffersMain&>(Offers().OffersMainPermanent())
                                                 : static_cast<OffersMain&>(Offers().OffersMainDaily());
            const bool isShown =
                UI::Instance()->IsPopupShown(isPermanent ? "MainPermanentOfferPopup" : "MainDailyOfferPopup");
            EXPECT_EQ(CountEvents("special_offer_show"), isShown ? 1 : 0);
            EXPECT_EQ(kind.IsCooldownActive(), isShown);
            return isTapped;
        });
    }
}

// The streak ended while the game was closed, and the player hurries into a level.
TEST_F(CrossingFlowsTest, AnEndedStreakCarriesNoPointsIntoTheNext) {
    bool isRestarted = false;
    ForEachFrame(2, [&](int frames) {
        SCOPED_TRACE(fmt::format("Play after {} frames", frames));
        Json streak = Json::object();
        streak["IsUserJoined"]["Value"] = true;
        streak["ActiveStateEndTime"]["Value"] = (*options.run.startTime - 1h).ToIsoString();
        streak["CurrentScore"]["Value"] = 4;
        streak["LastSeenScore"]["Value"] = 3;
        PreferenceMap player = Player(false);
        player.insert({"SaveDataWinStreak", streak.dump()});
        StartOnMainScreen(40, player);
        const bool isTapped = TapAfter(frames, "Play");
        if (Activation().CurrentActivationState() != ActivationState::Inactive)
            return isTapped; // The main screen had not yet got as far as ending the event.

        EXPECT_EQ(std::pair(Progression().CurrentScore(), Progression().LastSeenScore()), std::pair(0, 0));
        if (isTapped && !std::exchange(isRestarted, true)) {
            // Its screen was put off, and it is not shown after a restart: the next event begins from nothing.
            Start(2 * 24h);
            Play("until WinStreakScreen");
            EXPECT_EQ(Activation().CurrentActivationState(), ActivationState::Active);
            EXPECT_EQ(Progression().CurrentScore(), 0);
        }
        return isTapped;
    });
    EXPECT_TRUE(isRestarted) << "no tap came between the end of the event and its screen";
}

// The out-of-lives popup sent the player on to the store, and a life comes by itself meanwhile: the start or restart
// waits until they leave the store, and the streak screen that is due waits for the start.
TEST_F(CrossingFlowsTest, ALifeThatComesByItselfLeavesThePlayerInTheStore) {
    SetConfig("/AdsConfig/IsEnabledAnyInters", false);
    for (const bool isRestart : {false, true}) {
        SCOPED_TRACE(isRestart ? "restart" : "start");
        PreferenceMap player = Player(true);
        player.insert_or_assign("Coins", 50);
        if (isRestart)
            player.insert_or_assign("Lives", 1);
        StartOnMainScreen(12, player);
        if (isRestart) {
            Play("press Play; until GameScreen; wait 0.5");
            ResolveService<LivesService>().RemoveLives(1);
        }
        Play(isRestart ? "press Restart; press Restart" : "press Play");
        Play("until OutOfLivesPopup; press RefillPerCoins; until StorePopup; clock 600; wait 1");
        EXPECT_EQ(State()["popups"], Json::array({"StorePopup"}));
        EXPECT_EQ(Lives(), 1);
        Play("press Close; until GameScreen; wait 1");
        EXPECT_EQ(State()["screen"], "GameScreen");
        EXPECT_EQ(CountEvents(isRestart ? "game_restart_level" : "game_start_level"), 1);
    }
}

// While offers are blocked, the permanent one moves on without its popup, and its button shows the new one at once.
TEST_F(CrossingFlowsTest, ABlockedPermanentOfferShowsItsButtonOnTheVisitThatPickedIt) {
    PreferenceMap player = Player(false, "OffersMainPermanent");
    Json offers = Json::parse(std::get<std::string>(player.at("SaveDataOffers")));
    offers["OffersBlockedUntilTime"]["Value"] = (*options.run.startTime + 24h).ToIsoString();
    player["SaveDataOffers"] = offers.dump();
    StartOnMainScreen(10, player);
    Play("wait 1");
    EXPECT_EQ(CountEvents("special_offer_show"), 1);
    EXPECT_EQ(State()["popups"], Json::array());
    Play("press OpenMainPermanentPopup; until MainPermanentOfferPopup");
}

} // namespace
} // namespace pindra::tests
