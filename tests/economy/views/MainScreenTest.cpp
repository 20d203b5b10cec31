/*
 * Plays through the main screen and its neighbours with short scripts and reads back the texts,
 * buttons, screen and popups that show. StartAt boots at a level, Play runs a script, and services
 * are changed directly where playing there would take too long. Many tests move the clock close to
 * or past a deadline and then run frames, to see that timers, offers and events turn over without
 * a change of screen. Options such as start time and size have to be set before StartAt.
 */
#include "economy/lives/LivesService.h"
#include "economy/progress/ProgressLevelService.h"
#include "economy/views/ViewTest.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "monetisation/store/StoreService.h"
#include "monetisation/win_streak/WinStreakService.h"

namespace pindra::tests {

using MainScreenTest = ViewTest;

TEST_F(MainScreenTest, OnlyTheCurrentLevelShowsItsDifficulty) {
    StartAt(7);
    EXPECT_THAT(Texts(), IsSupersetOf({"7", "8", "9", "10", "11"}));
    // Level 8 is the hard one: it is already on the map here, but its label waits until it is the
    // current level.
    EXPECT_THAT(Texts(), Not(Contains("Hard")));

    ResolveService<ProgressLevelService>().IncrementLevel();
    EXPECT_THAT(Texts(), IsSupersetOf({"8", "12", "Hard"}));
    ResolveService<ProgressLevelService>().DebugForceSetLevel(70);
    // Contains compares whole texts, so "Very Hard" does not count as "Hard".
    EXPECT_THAT(Texts(), AllOf(Contains("Very Hard"), Not(Contains("Hard"))));
}

TEST_F(MainScreenTest, TheSelectedTabTakesNoTapsAndTheBarLeavesWithTheMenus) {
    StartAt(7);
    struct Tab {
        std::string button, screen, caption;
    };
    // The main tab comes last: it is selected at the start and would take no tap, and Play below
    // needs its screen.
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
    // Now 0.7 s after the second tap. Had its text waited for the first to end, it would still
    // show.
    Play("wait 0.4");
    EXPECT_THAT(Texts(), Not(Contains("Locked!")));
    EXPECT_EQ(State()["screen"], "MainScreen");
}

// The note rises from the locked tab but never over the Play button just above it, on a short screen as on a tall one.
TEST_F(MainScreenTest, TheLockedNoteStaysClearOfPlay) {
    // Give either an object's name or a label's text and leave the other empty. The first match
    // that shows gives its bounds, and no match gives an empty optional.
    const auto bounds = [](std::string_view name, std::string_view text) {
        for (const ShownGraphic& shown : Canvas::ShownGraphics()) {
            const auto* const label = dynamic_cast<const Label*>(shown.graphic);
            if (text.empty() ? shown.graphic->Object().Name() == name : label && label->Text() == text)
                return std::optional(shown.bounds);
        }
        return std::optional<Rect>();
    };
    for (const int height : {960, 1200}) {
        // The size is an option of the boot, so the game has to end before it can change.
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
                // Where the two are apart, the intersection is empty or inverted along an axis;
                // edges that only touch count as clear.
                const Rect overlap = note->Intersection(play);
                EXPECT_TRUE(overlap.min.x >= overlap.max.x || overlap.min.y >= overlap.max.y)
                    << "at 540x" << height << " after " << step + 1 << " tenths";
            }
        }
        // Without this a note that hardly showed would pass the overlap check unseen.
        EXPECT_GE(seen, 6) << height;
    }
}

TEST_F(MainScreenTest, AtRestTheMainAndWinScreensAllocateNothing) {
    // With lives missing, the refill countdown is running, so its updates are measured as well.
    StartAt(7, {{"Lives", 3}});
    // The wait lets the opening of the screen finish, so that only the resting state is measured.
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
    // The countdown is for the next life alone, ten minutes less 1.5 s and rounded up to the
    // second, and not for the twenty minutes to full.
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"3", "09:59"}), Not(Contains("Full"))));

    lives.AddLives(2);
    lives.Timer().TryApplyInfinity(2 * 3600);
    Play("wait 1.5");
    EXPECT_THAT(Texts(), AllOf(Contains("1h 59m"), Not(Contains("Full"))));

    Play("clock 7200; wait 0.5");
    EXPECT_THAT(Texts(), AllOf(Contains("Full"), Not(Contains("1h 59m"))));
}

// The event and the pause end at their times on whatever screen waits for the player, and each begins where the last
// ended, day after day; the change waits for the main screen to be entered to show.
TEST_F(MainScreenTest, TheWinStreakTurnsOverOnTimeOnEveryScreen) {
    options.run.startTime = DateTime::FromLocal({2027, 3, 1, 9});
    StartAt(12);
    Play("until OpenMainScreen; press OpenMainScreen; until OpenWinStreak");
    auto& activation = ResolveService<monetisation::WinStreakService>().Activation();
    // Moves the clock to 0.01 s past the moment and runs a few frames, so that the change has to
    // come from the running game and not from a restart.
    const auto passOn = [this](DateTime moment) {
        Play(fmt::format("clock {}; wait 0.2", (moment - WallClock::Now()) / 1.0s + 0.01));
    };
    using enum monetisation::WinStreakActivation::ActivationState;

    struct Place {
        const char *name, *enter, *leave;
    };
    for (const auto& [name, enter, leave] : {Place{"the main screen", "wait 0", "wait 0"},
                                             {"a popup", "press Settings", "press Close"},
                                             {"the store", "press TabStore", "press TabMain; until Join"},
                                             {"the build tab", "press TabMeta", "press TabMain; until Join"}}) {
        SCOPED_TRACE(name);
        Play(enter);
        const Json before = State();
        const DateTime eventEnd = activation.ActiveStateEndTime();
        passOn(eventEnd);
        EXPECT_EQ(activation.CurrentActivationState(), Inactive);
        // The pause counts from the event's planned end, not from when the change was noticed, so
        // delays do not add up from day to day.
        EXPECT_EQ(activation.InactiveStateEndTime(), eventEnd + 24h);

        passOn(eventEnd + 24h);
        EXPECT_EQ(activation.CurrentActivationState(), Active);
        // 24 hours of pause and 48 of event.
        EXPECT_EQ(activation.ActiveStateEndTime(), eventEnd + 72h);
        const Json after = State();
        // The turnover itself must not move the player: the new event's screen is only marked as
        // due.
        EXPECT_EQ(std::tie(after["screen"], after["popups"]), std::tie(before["screen"], before["popups"]));
        EXPECT_THAT(after["texts"], Not(Contains("00:00")));
        EXPECT_TRUE(activation.IsScreenDue());
        Play(leave);
        // On the main screen and after its popup, leaving does not enter the main screen anew, so
        // the screen stays due into the next case. Coming back from a tab has opened it, and it
        // must be left before the next round.
        if (activation.IsScreenDue())
            continue;
        Play("press OpenMainScreen; until OpenWinStreak");
    }
}

// Neither the counter nor the countdown waits at zero for the life to come.
TEST_F(MainScreenTest, TheLivesCountdownNeverWaitsAtZero) {
    StartAt(7);
    ResolveService<LivesService>().RemoveLives(2);
    // The refill takes 600 s, so this leaves five seconds, and the 5.5 s of frames below carry on
    // half a second past the new life.
    Play("clock 595");
    int framesAtZero = 0;
    for (int frame = 0; frame < 5.5 * 60; ++frame) {
        Driver().RunFrames();
        framesAtZero += std::ranges::count(Texts(), "00:00");
    }
    EXPECT_LE(framesAtZero, 1);
    // Half a second into the next period the remaining 599.5 s round up to 10:00.
    EXPECT_THAT(Texts(), IsSupersetOf({"4", "10:00"}));
}

// The daily offer goes as its countdown reaches zero, on whatever shows then, also after the device's clock was moved
// near or past its end: its button goes and its popup closes at once, not at the next change of screen.
TEST_F(MainScreenTest, TheDailyOfferGoesAsItsCountdownReachesZeroOnEveryScreen) {
    options.run.startTime = DateTime::FromLocal({2027, 3, 1, 9});
    StartAt(8);
    auto& daily = ResolveService<monetisation::StoreService>().Offers().OffersMainDaily();

    struct Case {
        const char *name, *enter, *leave;
        // Where the clock lands relative to the offer's end. A negative value leaves that many
        // seconds for the countdown to run out by itself.
        double movedPastEndInSec;
    };
    for (const auto& [name, enter, leave, movedPastEndInSec] :
         {Case{"the main screen, reaching its end", "wait 0", "wait 0", -3},
          {"the main screen, the clock moved past its end", "wait 0", "wait 0", 60},
          {"its popup, reaching its end", "press OpenMainDailyPopup", "wait 0", -3},
          {"its popup, the clock moved past its end", "press OpenMainDailyPopup", "wait 0", 60},
          {"the store, reaching its end", "press TabStore", "press TabMain", -3}}) {
        SCOPED_TRACE(name);
        // Each case uses up its offer, so the cooldown is ended and a new offer drawn before the
        // next.
        daily.DebugSetCooldownToNow();
        ASSERT_TRUE(daily.TryGetOfferOrHandleCounters());
        Play("wait 0.5");
        ASSERT_THAT(Buttons(), Contains("OpenMainDailyPopup"));
        Play(enter);
        Play(fmt::format("clock {}", *daily.TryGetActiveExpireTime() / 1.0s + movedPastEndInSec));

        int framesAtZero = 0;
        // Runs half a second past the end: 210 frames when three seconds remain, 30 when the clock
        // is already beyond it.
        for (int frame = 0; frame < (std::max(-movedPastEndInSec, 0.0) + 0.5) * 60; ++frame) {
            Driver().RunFrames();
            framesAtZero += std::ranges::count(Texts(), "00:00");
        }
        // After a jump past the end a few frames at zero are tolerated; a countdown that runs out
        // normally may show it once.
        EXPECT_LE(framesAtZero, movedPastEndInSec > 0 ? 8 : 1);
        EXPECT_FALSE(daily.TryGetActiveOffer());
        EXPECT_THAT(State()["popups"], Not(Contains("MainDailyOfferPopup")));
        // Back to the main screen where the case left it, since the button could only be missed
        // there.
        Play(leave);
        EXPECT_THAT(Buttons(), Not(Contains("OpenMainDailyPopup")));
    }
}

} // namespace pindra::tests
