/*
 * Runs the whole game with the debug tools added and works them through their buttons, reading the
 * result from the state, the log lines, the rumble event or the clock. The fixture begins with
 * consent already given, and tests add a level number or take the consent away before starting.
 * Only the release build's test leaves the tools out.
 */
#include "engine/core/Application.h"
#include "engine/core/WallClock.h"
#include "engine/host/Platform.h"
#include "engine/scene/Scenes.h"
#include "framework/debug/PanelWidget.h"
#include "game_support/GameTest.h"
#include "scenes/debug/DebugTools.h"

namespace pindra::tests {

namespace {

class DebugToolsGameTest : public GameTest {
protected:
    DebugToolsGameTest() { options.run.initialPreferences = {{"VosselGDPR", 1}}; }

    // The tests are not built as the development build.
    void StartWithTools() {
        // The game starts first so that the tools join a live run, and the flag is raised before
        // they are asked for.
        Start();
        Application::SetDevelopmentBuild(true);
        scenes::StartDebugTools();
    }
};

TEST_F(DebugToolsGameTest, TheReleaseBuildCreatesNoneOfThem) {
    Play("until Pause");
    // Inactive objects are searched too, so a tool that was created but hidden would also be
    // found.
    EXPECT_EQ(Scenes::All().GetComponentInChildren<DebugLauncher>(Inactive::Include), nullptr);
    EXPECT_EQ(Scenes::All().GetComponentInChildren<DebugWindow>(Inactive::Include), nullptr);
    EXPECT_EQ(Scenes::All().GetComponentInChildren<DebugPanel>(Inactive::Include), nullptr);
}

TEST_F(DebugToolsGameTest, TheConsoleCanBeOpenBeforeTheServicesLoadAndWhenTheRunEnds) {
    // Without the consent that the fixture gave, the game stops to ask for it, which is early
    // enough to open the console before the services are there.
    options.run.initialPreferences.clear();
    StartWithTools();
    Play("until Accept; press DebugLauncher");
    EXPECT_THAT(State()["texts"], Contains("The game's services are not loaded."));

    Play("press DebugClose; press Accept; press DebugLauncher; until AddCoins10");
    Play("press DebugOffers; press DebugStreak; press DebugMeta; press DebugSystem; press LauncherFpsOnly");
    Play("press DebugGame");
    // The console is still open here, so the run is torn down with its widgets in place.
    Quit();
}

// A preview of a product that the catalogue lacks opens nothing, and says why.
TEST_F(DebugToolsGameTest, AnOfferPreviewNamesAProductThatTheCatalogueLacks) {
    options.run.initialPreferences.insert({"LevelNumber", 4});
    StartWithTools();
    // The typed x goes behind the product id already in the field, which turns handy_offer into
    // handy_offerx.
    Play("until Play; press ScreenTools; press ProductIdField; type x; press ShowOfferPopupEnterLevel");
    EXPECT_THAT(State()["popups"], IsEmpty());
    EXPECT_THAT(logLines, Contains(HasSubstr("no product \"game.pindra.handy_offerx\"")));
}

TEST_F(DebugToolsGameTest, TheLogTabShowsLinesUntilClearedAndTheBoardBeneathTakesNoTaps) {
    StartWithTools();
    Play("until Pause; wait 2");
    // Logged before the console is opened, so the tab must also show lines older than itself.
    Log::Warning("a marker");
    const auto showsMarker = [this] { return State()["texts"].dump().find("a marker") != std::string::npos; };

    Play("press DebugLauncher; press DebugLog; press ProblemsOnly");
    EXPECT_TRUE(showsMarker());
    Play("press ClearLog");
    EXPECT_FALSE(showsMarker());

    const Json screws = State()["puzzle"]["screws"];
    Play("screw 0; settle");
    EXPECT_EQ(State()["puzzle"]["screws"], screws);
}

TEST_F(DebugToolsGameTest, AHapticsButtonShakesTheDevice) {
    StartWithTools();
    Play("until Pause; press DebugLauncher; press DebugHaptics; wait 1");
    float strongest = 0;
    // Listening begins after the tab has opened, so only what follows counts, and the subscription
    // is held in a variable to last through the press.
    const Subscription watch = Platform::RumbleRequested().Subscribe(
        [&](float strength, Seconds) { strongest = std::max(strongest, strength); });
    Play("press VibrateStrongMistake");
    EXPECT_GT(strongest, 0);
}

// As the window closes after the frame that asked, nothing after it runs: no purchase is made only to be wiped.
TEST_F(DebugToolsGameTest, DeletingAllEndsTheRunAtOnce) {
    options.run.initialPreferences.insert({"LevelNumber", 4});
    StartWithTools();
    Play("until Play; press DebugLauncher; press DebugSystem; press DeletePrefs");
    // Taken right after the press that ends the run. The refused commands include a wait of a
    // second, which must not move the clock either.
    const DateTime quitAt = WallClock::Now();
    for (const char* line : {"press DebugClose", "press TabStore", "wait 1", "state"})
        EXPECT_EQ(Driver().Execute(line), Json::parse(R"({"ok": false, "error": "the game has quit"})")) << line;
    EXPECT_EQ(WallClock::Now(), quitAt);

    // The second start finds neither the level nor the consent on disk, so the player is asked to
    // accept again.
    Start();
    EXPECT_FALSE(State()["prefs"].contains("LevelNumber"));
    Play("until Accept");
}

} // namespace

} // namespace pindra::tests
