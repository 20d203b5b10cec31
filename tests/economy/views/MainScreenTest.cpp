#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "economy/views/ViewTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace pindra::tests {

using MainScreenTest = ViewTest;

TEST_F(MainScreenTest, OnlyTheCurrentLevelShowsItsDifficulty) {
    StartAt(7);
    EXPECT_THAT(Texts(), IsSupersetOf({"7", "8", "9", "10", "11"}));
    EXPECT_THAT(Texts(), Not(Contains("Hard")));

    ResolveService<ProgressLevelService>().IncrementLevel();
    EXPECT_THAT(Texts(), IsSupersetOf({"8", "12", "Hard"}));
    ResolveService<ProgressLevelService>().DebugForceSetLevel(70);
    EXPECT_THAT(Texts(), AllOf(Contains("Very Hard"), Not(Contains("Hard"))));
}

TEST_F(MainScreenTest, TheSelectedTabTakesNoTapsAndTheBarLeavesWithTheMenus) {
    StartAt(7);
    struct Tab {
        std::string button, screen, caption;
    };
    for (const auto& [button, screen, caption] : {Tab{"TabMeta", "MetaLocationsScreen", "Build"},
                                                  {"TabStore", "StoreScreen", "Store"},
                                                  {"TabMain", "MainScreen", "Home"}}) {
        Play("press " + button);
        EXPECT_EQ(State()["screen"], screen);
        EXPECT_THAT(Buttons(), AllOf(Not(Contains(button)), Contains(testing::StartsWith("Tab")).Times(2)));
        EXPECT_THAT(Texts(), Contains(caption));
    }

    Play("press Play; until GameScreen");
    EXPECT_THAT(Buttons(), Not(Contains(testing::StartsWith("Tab"))));
}

TEST_F(MainScreenTest, ALockedTabOnlySaysSoAndEachTapStartsItsTextAfresh) {
    StartAt(4);
    EXPECT_THAT(Buttons(), Not(Contains("TabMeta")));
    Play("press MetaBlocker; wait 0.3; press MetaBlocker; wait 0.3");
    EXPECT_THAT(Texts(), Contains("Locked!"));
    Play("wait 0.4");
    EXPECT_THAT(Texts(), Not(Contains("Locked!")));
    EXPECT_EQ(State()["screen"], "MainScreen");
}

// The note rises from the locked tab but never over the Play button just above it, on a short screen as on a tall one.
TEST_F(MainScreenTest, TheLockedNoteStaysClearOfPlay) {
    const auto bounds = [](std::string_view name, std::string_view text) {
        for (const ShownGraphic& shown : Canvas::ShownGraphics()) {
            const auto* const label = dynamic_cast<const Label*>(shown.graphic);
            if (text.empty() ? shown.graphic->Object().Name() == name : label && label->Text() == text)
                return std::optional(shown.bounds);
        }
        return std::optional<Rect>();
    };
    for (const int height : {960, 1200}) {
        Quit();
        options.size = glm::ivec2(540, height);
        StartAt(4);
        const Rect play = bounds("Play", {}).value();
        TapOn("MetaBlocker");
        int seen = 0;
        for (int step = 0; step < 9; ++step) {
            Play("wait 0.1");
            if (const auto note = bounds({}, "Locked!")) {
                ++seen;
                const Rect overlap = note->Intersection(play);
                EXPECT_TRUE(overlap.min.x >= overlap.max.x || overlap.min.y >= overlap.max.y)
                    << "at 540x" << height << " after " << step + 1 << " tenths";
            }
        }
        EXPECT_GE(seen, 6) << height;
    }
}

TEST_F(MainScreenTest, AtRestTheMainAndWinScreensAllocateNothing) {
    StartAt(7, {{"Lives", 3}});
    EXPECT_EQ(Play("wait 2; bench 5")["allocations"], 0);

    Play("press Play; until GameScreen");
    ResolveService<EconomicsApp>().WinLevel();
    EXPECT_EQ(Play("wait 2; bench 5")["allocations"], 0);
}

TEST_F(MainScreenTest, TheLivesCounterShowsFullARefillOrInfinity) {
    StartAt(7);
    LivesService& lives = ResolveService<LivesService>();
    EXPECT_THAT(Texts(), IsSupersetOf({"5", "Full"}));

    lives.RemoveLives(2);
    Play("wait 1.5");
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"3", "09:58"}), Not(Contains("Full"))));

    lives.AddLives(2);
    lives.Timer().TryApplyInfinity(2 * 3600);
    Play("wait 0.5");
    EXPECT_THAT(Texts(), AllOf(Contains("1h 59m"), Not(Contains("Full"))));

    Play("clock 7200; wait 0.5");
    EXPECT_THAT(Texts(), AllOf(Contains("Full"), Not(Contains("1h 59m"))));
}

} // namespace pindra::tests
