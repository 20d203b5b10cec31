#include "economy/views/ViewTest.h"
#include "economy/win/UIWinScreen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace pindra::tests {

class WinScreenTest : public ViewTest {
protected:
    void Win(bool isRouletteFree = true) {
        EconomicsConfig::Current().WinConfig.MinCompletedLevelNumberToMultiplyPerAds = isRouletteFree ? 99 : 0;
        ResolveService<EconomicsApp>().WinLevel();
    }

    static UIWidgetRoulette& Roulette() { return *Scenes::All().GetComponentInChildren<UIWidgetRoulette>(); }

    void WaitForSector(int index) {
        ASSERT_TRUE(Driver().RunUntil([=] { return Roulette().SelectedSectorIndex() == index; }, 2s));
    }
};

TEST_F(WinScreenTest, TheCounterWaitsForTheCoinsAndThenCountsUp) {
    StartAt(1);
    Win();
    Play("wait 1");
    EXPECT_THAT(Buttons(), ElementsAre("RegularReward"));
    EXPECT_THAT(Texts(), IsSupersetOf({"10%", "10", "100"}));

    Play("press RegularReward");
    EXPECT_EQ(Coins(), 110);
    EXPECT_THAT(Texts(), Contains("100"));
    for (const char* shown : {"105", "110"})
        EXPECT_TRUE(Driver().RunUntil([&] { return std::ranges::count(Texts(), shown) > 0; }, 1.2s)) << shown;
    EXPECT_EQ(State()["screen"], "WinScreen");
}

// The share is rounded up, but an exact one is not pushed over by the float that holds it.
TEST_F(WinScreenTest, TheFeatureBarRoundsUpAllButAnExactShare) {
    StartAt(1);
    EconomicsConfig& config = EconomicsConfig::Current();
    config.AdsConfig.InterAfterWinScreen.IsEnabled = false;
    config.ProgressLevelConfig.ShowMainScreenAfterWinFromCompletedLeveNumber = 99;
    for (const char* const share : {"34%", "67%", "100%", "20%", "40%", "60%"}) {
        // After the level's own unlock levels.
        config.ProgressFeaturesConfig.ProgressFeatureList = {{.FeatureId = "StarScrew", .AvailableAfterLevelNumber = 3},
                                                             {.FeatureId = "Rope", .AvailableAfterLevelNumber = 8}};
        Win();
        Play("wait 1");
        EXPECT_THAT(Texts(), Contains(share));
        Play("press RegularReward; until GameScreen");
    }
}

TEST_F(WinScreenTest, EachSectorPaysWhatItShowsWinAfterWin) {
    StartAt(2);
    EconomicsConfig::Current().ProgressLevelConfig.ShowMainScreenAfterWinFromCompletedLeveNumber = 99;
    EconomicsConfig::Current().AdsConfig.InterAfterWinScreen.IsEnabled = false;
    for (int sector = 0; const int prize : {30, 40, 50, 20}) {
        const int before = Coins();
        Win();
        Play("wait 1");
        WaitForSector((sector + 1) % 4);
        WaitForSector(sector++);
        TapOn("RewardFree");
        EXPECT_THAT(Texts(), Contains(std::to_string(prize)));
        Play("until GameScreen");
        EXPECT_EQ(Coins(), before + prize);
    }
}

TEST_F(WinScreenTest, AMultiplyBeforeThePointerHasMovedTakesTheFirstSector) {
    StartAt(2);
    Win();
    Roulette().Object().Parent()->FindChild("RewardFree")->RequireComponent<PressArea>().Pressed.Raise();
    Play("wait 1");
    EXPECT_EQ(Coins(), 130);
}

TEST_F(WinScreenTest, PaysOnceWhateverIsTappedAndHoweverFast) {
    for (const bool isRegularFirst : {true, false}) {
        for (const int framesApart : {0, 7, 12}) {
            StartAt(2, {{"SaveDataProgressLevel", R"({"LevelNumber":{"Value":2},"Version":"1.0"})"}});
            Win();
            Play("wait 1");
            std::array buttons{*Inspection::PointOnButton("RegularReward"), *Inspection::PointOnButton("RewardFree")};
            if (!isRegularFirst)
                std::swap(buttons[0], buttons[1]);

            int payments = 0;
            const Subscription counting =
                ResolveService<CoinsService>().EventCoinsUpdated.Subscribe([&](int) { ++payments; });
            for (int tap = 0; UI::Instance()->CurrentScreenId() == "WinScreen" && tap < 200; ++tap) {
                Driver().Tap(buttons[tap % 2]);
                Driver().RunFrames(framesApart);
            }
            EXPECT_EQ(payments, 1) << isRegularFirst << ' ' << framesApart;
            EXPECT_NE(State()["screen"], "WinScreen");
            Quit();
        }
    }
}

TEST_F(WinScreenTest, ASkippedAdGivesTheChoiceBack) {
    StartAt(2);
    Win(/*isRouletteFree*/ false);
    Play("wait 2; press RewardPerAds");
    EXPECT_THAT(Buttons(), IsEmpty());

    Play("until AdSkip; press AdSkip; until RewardPerAds");
    EXPECT_EQ(Coins(), 100);
    WaitForSector(3);
    WaitForSector(0);
    Play("press RegularReward");
    EXPECT_EQ(Coins(), 110);
}

TEST_F(WinScreenTest, WithoutAnAdTheRouletteIgnoresTaps) {
    WriteDataFile("services.json", R"({"ads": "no-fill"})");
    StartAt(2);
    Win(/*isRouletteFree*/ false);
    Play("wait 2");
    Driver().Tap(ScreenPositionOf(*Roulette().Object().Parent()->FindChild("RewardPerAds")));
    EXPECT_THAT(Buttons(), ElementsAre("RegularReward"));
    WaitForSector(3);
    WaitForSector(0);
}

} // namespace pindra::tests
