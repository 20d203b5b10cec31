/*
 * Plays the island screen in the running game: a saved record is planted, scripted presses and
 * waits drive the game, and the saved data, the scene and the visible texts are compared
 * afterwards. Spending goes through MetaLocationsService, which is told when a hold begins and
 * ends, while the carousel's object holds the buildings, drawables and camera of the stage.
 * Preferences and the assets folder have to be set before the first Play, because the game starts
 * with them.
 */
#include "economy/config/EconomicsConfig.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/UI.h"
#include "game_support/GameTest.h"
#include "meta/carousel/MetaLocationsCarousel.h"
#include "meta/fly/FlyInstancer_02.h"
#include "meta/service/MetaLocationsService.h"
#include "meta/widgets/MetaWidgets.h"

#include <thread>

namespace pindra::tests {
namespace {

using namespace meta;
using testing::Not;

class MetaScreenTest : public GameTest {
protected:
    // Starts the game with the given island progress and opens the island tab. The record is
    // stored as JSON text under one preference key, so values out of range can be planted too. The
    // default lastSeenBuilding of -1 lies before the first building.
    void Enter(int currency, int locationIndex = 0, int filledCost = 0, int lastSeenBuilding = -1) {
        const Json record{{"MetaCurrency", {{"Value", currency}}},
                          {"ActiveLocationIndex", {{"Value", locationIndex}}},
                          {"ActiveFilledCost", {{"Value", filledCost}}},
                          {"LastSeenBuildingIndexToComplete", {{"Value", lastSeenBuilding}}},
                          {"Version", "1.0"}};
        options.run.initialPreferences = {
            {"VosselGDPR", 1}, {"LevelNumber", 6}, {"SaveDataMetaLocations", record.dump()}};
        Play("until Play; press TabMeta; wait 1");
    }

    static MetaLocationsService& Service() { return ResolveService<MetaLocationsService>(); }
    static SceneObject& Stage() { return Service().LocationsCarousel().Object(); }
    static SaveDataMetaLocations& Saved() {
        return ResolveService<SaveLoadService>().GetSaveModel<SaveModelMetaLocations>()->Data();
    }

    template <class T>
    static T& OnScreen() {
        return *Ref(UI::Instance()->Object().GetComponentInChildren<T>());
    }

    // Begins a hold at the service itself, without the button. A test can thus leave the hold open
    // across a Play, or try to spend where no button is offered.
    static void BeginHold() { Service().SpendCurrencyBegin(OnScreen<FlyInstancer_02>()); }
};

// The island's shaders are compiled on other threads while the main screen shows, so that a window's frame that
// enters the stage has nothing to wait for.
TEST_F(MetaScreenTest, TheStageNeedsNoShaderThatWasNotCompiledBeforeItShows) {
    // Enter is not used here, as it would open the island before the shaders have had time to
    // compile.
    options.run.initialPreferences = {{"VosselGDPR", 1}, {"LevelNumber", 6}};
    Play("until Play; wait 1");
    const Snapshot shot = Driver().Host().Shoot();
    Renderer& renderer = Driver().Host().Graphics();
    const Viewport column{0, 0, shot.width, shot.height};
    renderer.DrawFrameWithoutWaiting(column);
    // The limit of 10,000 sleeps of at least 1 ms lets a compilation that does not finish end in a
    // failed test and not in a hang.
    for (int waits = 0; Renderer::IsWarming() && waits < 10'000; ++waits)
        std::this_thread::sleep_for(1ms);

    Play("press TabMeta; wait 1");
    // Without a location on the stage the frame below could succeed merely because the island was
    // not in it.
    ASSERT_TRUE(Service().LocationsCarousel().IsLocationShown());
    EXPECT_TRUE(renderer.TryDrawFrame(column));
}

TEST_F(MetaScreenTest, AReleaseWithoutAHoldWritesNothing) {
    Enter(0, 1, 25);
    BeginHold();
    // No time passes between begin and end, and there is no currency to spend, so the 25 already
    // filled must stay as they are.
    Service().SpendCurrencyEnd();
    EXPECT_EQ(Saved().ActiveFilledCost.Value(), 25);
    EXPECT_FALSE(Saved().HasSpentCurrencyInMeta.Value());
}

TEST_F(MetaScreenTest, LosingFocusOrLeavingEndsAHoldWithTheAccountsEven) {
    Enter(100);
    // The order matters: leaving for the main tab comes last, because the next BeginHold needs the
    // island on screen. Both rounds draw on the same 100, so the first must leave some for the
    // second.
    for (const char* interruption : {"focus off; focus on", "press TabMain"}) {
        const int before = Saved().ActiveFilledCost.Value();
        BeginHold();
        Play("wait 1");
        // A running hold does not touch the saved cost; the amount is written when the hold ends.
        EXPECT_EQ(Saved().ActiveFilledCost.Value(), before);
        Play(interruption);
        EXPECT_GT(Saved().ActiveFilledCost.Value(), before);
        EXPECT_EQ(Saved().ActiveFilledCost.Value() + Saved().MetaCurrency.Value(), 100);
    }
    // The last interruption left the island, after which its stage holds nothing to draw and no
    // camera.
    EXPECT_EQ(Stage().GetComponentInChildren<Drawable>(), nullptr);
    EXPECT_EQ(Stage().GetComponentInChildren<Camera>(), nullptr);
}

TEST_F(MetaScreenTest, APaidBuildingFillsToTheTopAndTheNextGrowsIn) {
    Enter(40);
    EXPECT_EQ(Stage().GetComponentsInChildren<MetaBuilding>().size(), 1u);
    Play("hold SpendCurrency 3; wait 2");

    const std::vector<MetaBuilding*> shown = Stage().GetComponentsInChildren<MetaBuilding>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0]->IsFinished());
    // The shown fill point is compared with the point of a full building, so the two seconds of
    // waiting must be enough for the picture to catch up with the paid cost.
    EXPECT_NEAR(shown[0]->ShownFillPoint().y, shown[0]->PointAtFill(1).y, 0.001);
    // Nothing of the payment spills over into the next building.
    EXPECT_EQ(shown[1]->FilledCost(), 0);
}

TEST_F(MetaScreenTest, TheHintShowsAtFirstAndReturnsAfterFiveIdleSeconds) {
    Enter(100);
    // The hint is the widget's first child; the widget itself stays in place while the hint is
    // switched on and off.
    const auto isHintShown = [] { return OnScreen<UIWidgetMetaTutorial>().Object().Child(0).IsActiveSelf(); };
    EXPECT_TRUE(isHintShown());
    Play("hold SpendCurrency 0.5; wait 4");
    EXPECT_FALSE(isHintShown());
    // This makes 4 + 1.2 = 5.2 idle seconds since the release, just past the five.
    Play("wait 1.2");
    EXPECT_TRUE(isHintShown());
}

TEST_F(MetaScreenTest, ProgressOutsideTheListIsClamped) {
    Enter(5, 99, 99'999, 99);
    // The index stops at the last real location, 4, and not at the slot behind it; the cost and
    // the last seen building are then limited by that location.
    EXPECT_EQ(Saved().ActiveLocationIndex.Value(), 4);
    EXPECT_EQ(Saved().ActiveFilledCost.Value(), 410);
    EXPECT_EQ(
        Saved().LastSeenBuildingIndexToComplete.Value(),
        std::ssize(economy::EconomicsConfig::Current().MetaLocationsConfig.LocationListConfig.LocationList[4].Weights) -
            1);
}

// Nothing can be built, nor a press reported, on a location that is not shown, and no count of another shows over it.
TEST_F(MetaScreenTest, ALocationThatFailsToLoadIsLoggedAndTriedAgain) {
    // The assets are copied so that a location can be broken and mended without touching the
    // project's own files.
    const TemporaryFolder assets;
    std::filesystem::copy(Assets::ProjectFolder(), assets.Path(), std::filesystem::copy_options::recursive);
    const auto replaceFarm = [&](const char* source) {
        std::filesystem::copy_file(Assets::ProjectFolder() / "locations" / source,
                                   assets.Path() / "locations/farm.json",
                                   std::filesystem::copy_options::overwrite_existing);
    };
    replaceFarm("workshop.json"); // It has one building too few.
    options.run.assetsFolder = assets.Path();

    Enter(10, 1);
    EXPECT_THAT(State()["buttons"], Not(Contains("SpendCurrency")));
    // The missing button alone would not prove that nothing can be spent, so the service is called
    // directly as well.
    BeginHold();
    Play("wait 1");
    Service().SpendCurrencyEnd();
    // Visiting the neighbour and coming back checks that its count does not stay on screen over
    // the failed location.
    Play("press LocationPrevious; wait 1; press BackToActiveLocation; wait 1");
    const Json state = State();
    EXPECT_THAT(state["buttons"], Not(Contains("SpendCurrency")));
    EXPECT_THAT(state["texts"], Not(Contains("0")));
    EXPECT_EQ(Saved().MetaCurrency.Value(), 10);
    EXPECT_FALSE(Saved().HasSpentCurrencyInMeta.Value());
    EXPECT_THAT(ReadDataFile("analytics.jsonl"), Not(HasSubstr("press_build_button")));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("farm.json: buildings")));

    replaceFarm("farm.json");
    // Leaving the tab and entering it again is enough to load the mended file; the hold then
    // spends all 10.
    Play("press TabMain; press TabMeta; hold SpendCurrency 2");
    EXPECT_EQ(Saved().ActiveFilledCost.Value(), 10);
    // The folder is a local of this test and is destroyed before the fixture, so the game has to
    // stop using it first.
    Quit();
}

TEST_F(MetaScreenTest, ASavedCurrencyBelowNothingCountsAsNothing) {
    Enter(-5);
    EXPECT_EQ(Saved().MetaCurrency.Value(), 0);
    EXPECT_THAT(State()["texts"], Not(Contains("-5")));
}

} // namespace
} // namespace pindra::tests
