/*
 * Wins levels in the running game and checks the win screen against the coins service, the visible
 * texts and the roulette's geometry. StartAt opens a level, Win finishes it, and most tests then
 * wait about a second before they read or tap the screen. The needle is measured from its picture
 * and the dial from its border marks, so the sector that the widget reports is compared with what
 * a player sees. Expected balances build on the starting 100 coins.
 */
#include "economy/views/ViewTest.h"
#include "economy/win/UIWinScreen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace pindra::tests {

class WinScreenTest : public ViewTest {
protected:
    // 99 lies above each level won here, which makes the multiply button RewardFree; 0 makes it
    // RewardPerAds. The threshold is written before WinLevel so that the screen opens with it.
    void Win(bool isRouletteFree = true) {
        EconomicsConfig::Current().WinConfig.MinCompletedLevelNumberToMultiplyPerAds = isRouletteFree ? 99 : 0;
        ResolveService<EconomicsApp>().WinLevel();
    }

    // Searches the scenes on each call, because a test that wins several times gets a new screen
    // each time. A roulette must be present, as the result is dereferenced at once.
    static UIWidgetRoulette& Roulette() { return *Scenes::All().GetComponentInChildren<UIWidgetRoulette>(); }

    // ASSERT_TRUE leaves only this helper: after a timeout the test is marked as failed, but its
    // caller carries on.
    void WaitForSector(int index) {
        ASSERT_TRUE(Driver().RunUntil([=] { return Roulette().SelectedSectorIndex() == index; }, 2s));
    }

    // Degrees from straight up, positive to the left, as the drawn dial sees it from the hub.
    static float AngleFromHub(Vec3 point) {
        // Up is the second argument, so straight above gives 0. A point one unit left of the hub
        // and one above it gives atan2(1, 1), which is 45 degrees.
        const Vec3 hub = Roulette().Object().Position();
        return glm::degrees(std::atan2(hub.x - point.x, point.y - hub.y));
    }

    // The top of the needle's picture.
    static float TipAngle() {
        const std::vector<Image*> pictures = Roulette().Object().GetComponentsInChildren<Image>();
        const auto needle = std::ranges::find_if(
            pictures, [](const Image* each) { return each->CurrentSprite().Name() == "win/needle"; });
        // Corners 1 and 2 bound the top edge. The mean of their world positions is its middle,
        // however far the needle has turned.
        const auto corners = (*needle)->Rectangle().WorldCorners();
        return AngleFromHub((corners[1] + corners[2]) / 2.0f);
    }

    // Whether the tip lies in that sector, by the marks on the dial, give or take half a degree.
    static bool IsUnderTip(int index) {
        // Angles fall from sector 0 on the left to sector 3 on the right, and each mark is its
        // sector's right end. Sector 1 runs from 20 down to 0 degrees, so a tip between 20.5 and
        // -0.5 passes. Sector 0 has no mark on its left to test.
        const auto& sectors = Roulette().Sectors();
        const auto border = [&](int end) { return AngleFromHub(sectors.at(end).sectorEndSpot->Position()); };
        const float tip = TipAngle();
        return (index == 0 || tip < border(index - 1) + 0.5f) && tip > border(index) - 0.5f;
    }
};

// The dial has four sectors of 20 degrees, and the tip swings over all but the last 2 degrees at either end.
TEST_F(WinScreenTest, TheTipSweepsTheDialAndPicksTheSectorThatItPointsInto) {
    StartAt(2);
    Win();
    Play("wait 1");
    // A whole swing passes each angle equally often wherever it begins, so the counts don't depend
    // on where the needle is after the wait.
    constexpr int SwingFrames = 78; // There and back.
    std::array<int, 4> frames{};
    float leftmost = 0;
    float rightmost = 0;
    for (int frame = 0; frame < SwingFrames; ++frame) {
        Driver().RunFrames(1);
        leftmost = std::max(leftmost, TipAngle());
        rightmost = std::min(rightmost, TipAngle());
        const int selected = Roulette().SelectedSectorIndex();
        ASSERT_THAT(selected, testing::AllOf(testing::Ge(0), testing::Lt(4)));
        ++frames.at(selected);
        EXPECT_TRUE(IsUnderTip(selected)) << selected << " at " << TipAngle() << " degrees";
    }
    // The tip covers 76 degrees, from 38 to -38. The outer sectors keep 18 of their 20 degrees,
    // about 18.5 of the 78 frames, and the inner ones get about 20.5.
    for (int sector = 0; const float share : {18.0f / 76, 20.0f / 76, 20.0f / 76, 18.0f / 76})
        EXPECT_NEAR(static_cast<float>(frames.at(sector++)) / SwingFrames, share, 0.03f) << sector - 1;
    // At 152 degrees in 78 frames the tip moves 1.95 degrees a frame, so the sample nearest a
    // turning point can miss it by about 0.97.
    EXPECT_NEAR(leftmost, 38, 1);
    EXPECT_NEAR(rightmost, -38, 1);
}

TEST_F(WinScreenTest, TheCounterWaitsForTheCoinsAndThenCountsUp) {
    StartAt(1);
    Win();
    Play("wait 1");
    EXPECT_THAT(Buttons(), ElementsAre("RegularReward"));
    EXPECT_THAT(Texts(), IsSupersetOf({"10%", "10", "100"}));

    Play("press RegularReward");
    // The service holds the new balance at once, while the screen still shows 100. Seeing 105
    // before 110 proves that the number counts up and doesn't jump.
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
    // With the ad and the main screen out of the way, each reward leads straight to the next
    // level, which the next pass wins.
    config.AdsConfig.InterAfterWinScreen.IsEnabled = false;
    config.ProgressLevelConfig.ShowMainScreenAfterWinFromCompletedLeveNumber = 99;
    // Level 1 of 3 is 33.3%, shown as 34%. After the unlock at 3 the next feature is 5 levels
    // away, so level 4 gives exactly 20%. As a float, 3/5 is slightly more than 0.6, and plain
    // rounding up could show 61%.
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
        // Waiting for another sector first means that the tip has only just entered the wanted
        // one, which leaves the most time for the tap.
        WaitForSector((sector + 1) % 4);
        WaitForSector(sector);
        TapOn("RewardFree");
        const auto& sectors = Roulette().Sectors();
        const auto lit = [&] {
            return std::ranges::find_if(
                sectors, [](const auto& each) { return each.imageToHighlight->Tint() == Color::White(); });
        };
        // The highlight comes some frames after the tap; until then no sector is white and lit()
        // returns the end.
        ASSERT_TRUE(Driver().RunUntil([&] { return lit() != sectors.end(); }, 1s));
        EXPECT_EQ(lit() - sectors.begin(), sector);
        EXPECT_TRUE(IsUnderTip(sector++)) << TipAngle() << " degrees";
        EXPECT_THAT(Texts(), Contains(std::to_string(prize)));
        Play("until GameScreen");
        EXPECT_EQ(Coins(), before + prize);
    }
}

TEST_F(WinScreenTest, AMultiplyBeforeThePointerHasMovedTakesTheFirstSector) {
    StartAt(2);
    Win();
    // Raises the button's event directly, because a real tap would have to wait until the button
    // can be reached.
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
            // The points are taken while both buttons can be reached. Later taps keep hitting the
            // same places, whether or not a button still answers there.
            std::array buttons{*Inspection::PointOnButton("RegularReward"), *Inspection::PointOnButton("RewardFree")};
            if (!isRegularFirst)
                std::swap(buttons[0], buttons[1]);

            int payments = 0;
            // Declared after the counter, so it is destroyed before the variable that its callback
            // writes to.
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
    // Sectors 3 and 0 are the two ends of the dial, so reaching both shows that the needle swings
    // again.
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
    // The button isn't among the reachable ones, so TapOn would find no point for it; the tap goes
    // to its place on the screen.
    Driver().Tap(ScreenPositionOf(*Roulette().Object().Parent()->FindChild("RewardPerAds")));
    EXPECT_THAT(Buttons(), ElementsAre("RegularReward"));
    WaitForSector(3);
    WaitForSector(0);
}

} // namespace pindra::tests
