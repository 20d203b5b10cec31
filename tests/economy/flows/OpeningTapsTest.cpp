#include "economy/flows/FlowTest.h"
#include "economy/lives/LivesService.h"
#include "engine/assets/Localization.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspection.h"
#include "framework/ui/UI.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::tests {
namespace {

class OpeningTapsTest;

// A popup that comes up by itself, under a finger that was on its way to the board, and the button of it that spends.
struct Opening {
    const char* name;
    std::function<void(OpeningTapsTest&)> setUp;   // Up to the tap that brings the popup.
    std::function<void(OpeningTapsTest&)> trigger; // It, after which the popup comes of itself.
    const char* popupId;
    const char* button;
    std::function<int()> spent; // What the button has spent, or set going, so far.
};

// 0.15 s of fade and 0.3 s of growth; a tap goes down in the frame after it is pushed.
constexpr int FramesToOpen = 19;

class OpeningTapsTest : public FlowTest {
protected:
    // With coins to spare, and nothing that unlocks on the way.
    void StartLevel(PreferenceMap more = {}) {
        more.insert({{"Coins", 1000},
                     {"LastSeenFeatureUnlockOnLevelNumber", 999},
                     {"LastSeenBoosterUnlockOnLevelNumber", 999}});
        StartOnMainScreen(4, more);
        if (Lives() > 0) {
            App().StartCurrentLevel(false);
            Play("until GameScreen; wait 0.5");
        }
    }

    // Without the pause that `press` makes afterwards, in which the popup would come.
    void TapOn(std::string_view button) {
        Play(fmt::format("until {}", button));
        Driver().Tap(Inspection::PointOnButton(button).value());
    }

    static std::vector<Opening> Openings() {
        const auto coins = [] { return -Coins(); };
        const auto lives = [] { return -Lives(); };
        const auto lose = [](OpeningTapsTest& test) {
            test.StartLevel();
            test.PrepareLastScrew(false);
        };
        return {
            {"lose", lose, [](OpeningTapsTest& test) { test.TapLastScrew(false); }, "LosePopup", "KeepPlaying", coins},
            {"booster purchase", [](OpeningTapsTest& test) { test.StartLevel(); },
             [](OpeningTapsTest& test) { test.TapOn("BoosterExtraHole"); }, "AcquireBoosterPopup", "AcquireBooster",
             coins},
            {"life at stake after giving up",
             [lose](OpeningTapsTest& test) {
                 lose(test);
                 test.TapLastScrew(false);
                 test.Play("until GiveUp");
             },
             [](OpeningTapsTest& test) { test.TapOn("GiveUp"); }, "LoseLivePopup", "Leave", lives},
            {"out of lives", [](OpeningTapsTest& test) { test.StartLevel({{"Lives", 0}}); },
             [](OpeningTapsTest& test) { test.TapOn("Play"); }, "OutOfLivesPopup", "RefillPerCoins", coins},
            {"streak at stake in a restart", [](OpeningTapsTest& test) { test.StartInLevelWithStreak(); },
             [](OpeningTapsTest& test) { test.TapOn("Restart"); }, "LoseWinStreakProgressPopup", "Restart",
             [] { return UI::Instance()->IsPopupShown("LoseLivePopup") ? 1 : 0; }},
        };
    }

    // The frames from the trigger until the popup shows, and where the button is once it has opened.
    std::pair<int, Vec2> Measure(const Opening& opening) {
        opening.setUp(*this);
        opening.trigger(*this);
        int frames = 0;
        while (!UI::Instance()->IsPopupShown(opening.popupId) && frames < 300) {
            Driver().RunFrames();
            ++frames;
        }
        Play(fmt::format("until {}", opening.button));
        return {frames, Inspection::PointOnButton(opening.button).value()};
    }

    // Pushes the finger down a number of frames after the popup first shows (before it, when negative), and lifts it
    // after another number; then waits for whatever the tap was going to do.
    int SpentByPress(const Opening& opening, int showsAfter, Vec2 point, int downAt, int heldFor) {
        opening.setUp(*this);
        const int before = opening.spent();
        opening.trigger(*this);
        Driver().RunFrames(showsAfter + downAt);
        Input::PushPointerDown(point);
        Driver().RunFrames(heldFor);
        Input::PushPointerUp(point);
        Play("wait 0.5");
        return opening.spent() - before;
    }
};

// A tap that lands while the popup comes in spends nothing, and nor does a press that began before it showed; a tap
// once it is in spends at once, and only once.
TEST_F(OpeningTapsTest, APopupThatComesUpUnderTheFingerTakesNoTapUntilItIsIn) {
    const struct {
        int downAt;
        int heldFor;
        bool isSpending;
    } taps[] = {
        {-6, 1, false},
        {-2, 4, false},
        {-3, FramesToOpen + 6, false},
        {0, 1, false},
        {1, 1, false},
        {4, 1, false},
        {9, 1, false},
        {FramesToOpen - 3, 1, false},
        {2, FramesToOpen, false},
        {FramesToOpen + 2, 1, true},
        {FramesToOpen + 2, 12, true},
        {40, 1, true},
    };
    for (const Opening& opening : Openings()) {
        const auto [showsAfter, point] = Measure(opening);
        ASSERT_GT(showsAfter, 6) << opening.name << ": the popup must come up by itself";
        for (const auto& [downAt, heldFor, isSpending] : taps) {
            SCOPED_TRACE(fmt::format("{}: down {} frames after it showed, held for {}", opening.name, downAt, heldFor));
            const int spent = SpentByPress(opening, showsAfter, point, downAt, heldFor);
            EXPECT_EQ(spent > 0, isSpending) << "spent " << spent;
        }
    }
}

// Two quick taps on a button that spends sell one keep playing. A press begun while it came in sells nothing when it
// is lifted, and a fresh tap then sells at once: it waits for nothing but its own spring back.
TEST_F(OpeningTapsTest, OneShowingSellsOneKeepPlayingAndAFreshTapSellsItAtOnce) {
    const Opening lose = Openings().front();
    const auto [showsAfter, point] = Measure(lose);

    for (const int gap : {0, 2, 5, 9, 14, 20}) {
        SCOPED_TRACE(fmt::format("taps {} frames apart", gap));
        lose.setUp(*this);
        const int coins = Coins();
        lose.trigger(*this);
        Play("until KeepPlaying");
        Driver().Tap(point);
        Driver().RunFrames(gap);
        Driver().Tap(point);
        Play("wait 1");
        EXPECT_EQ(Coins(), coins - 100);
    }

    lose.setUp(*this);
    const int coins = Coins();
    lose.trigger(*this);
    Driver().RunFrames(showsAfter + 2);
    Input::PushPointerDown(point);
    Driver().RunFrames(FramesToOpen + 6);
    Input::PushPointerUp(point);
    Driver().RunFrames();
    EXPECT_EQ(Coins(), coins);
    Driver().Tap(point);
    EXPECT_TRUE(Driver().RunUntil([&] { return Coins() == coins - 100; }, 0.2s));
}

// With infinite lives nothing comes between giving up and leaving but the streak's warning, which comes in as a page of
// the lose popup, beside the very button that was tapped. A second tap that lands while it comes in gives up nothing;
// one once it is in leaves at once.
TEST_F(OpeningTapsTest, TheStreakWarningInTheLosePopupTakesNoTapUntilItIsIn) {
    const auto lose = [this] {
        StartInLevelWithStreak();
        ResolveService<economy::LivesService>().Timer().TryApplyInfinity(600);
        PrepareLastScrew(false);
        TapLastScrew(false);
        Play("until GiveUp");
    };
    const auto score = [] { return ResolveService<monetisation::WinStreakService>().Progression().CurrentScore(); };
    const auto isWarning = [] {
        return std::ranges::count(Inspection::VisibleTexts(), Localization::Text("streak.warning.text")) > 0;
    };
    constexpr int FramesToGrow = 18;

    lose();
    const Vec2 point = Inspection::PointOnButton("GiveUp").value();
    Driver().Tap(point);
    int showsAfter = 0;
    while (!isWarning() && showsAfter < 120) {
        Driver().RunFrames();
        ++showsAfter;
    }
    ASSERT_LT(showsAfter, 120) << "a streak is at stake";

    const struct {
        int downAt; // Frames after the warning first shows; before it, when negative.
        int heldFor;
        bool isLeaving;
    } taps[] = {
        {-4, 1, false},
        {-2, FramesToGrow + 4, false},
        {0, 1, false},
        {2, 1, false},
        {6, 1, false},
        {10, 1, false},
        {FramesToGrow - 2, 1, false},
        {4, FramesToGrow, false},
        {FramesToGrow + 2, 1, true},
        {30, 1, true},
    };
    for (const auto& [downAt, heldFor, isLeaving] : taps) {
        SCOPED_TRACE(fmt::format("down {} frames after the warning showed, held for {}", downAt, heldFor));
        lose();
        Driver().Tap(point);
        Driver().RunFrames(std::max(0, showsAfter + downAt));
        Input::PushPointerDown(point);
        Driver().RunFrames(heldFor);
        Input::PushPointerUp(point);
        Play("wait 0.5");
        EXPECT_EQ(!UI::Instance()->IsPopupShown("LosePopup"), isLeaving);
        if (isLeaving)
            continue;

        EXPECT_EQ(score(), 2);
        EXPECT_TRUE(isWarning());
        Driver().Tap(point);
        EXPECT_TRUE(Driver().RunUntil([] { return !UI::Instance()->IsPopupShown("LosePopup"); }, 0.3s));
    }
}

} // namespace
} // namespace pindra::tests
