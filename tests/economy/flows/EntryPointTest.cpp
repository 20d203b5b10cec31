/*
 * Checks that the game starts even when the SDK and the main scene are up before the entry point:
 * a fixture brings those up first, creates the entry point late and expects the game screen to
 * replace the loading screen. The last test takes the ordinary boot instead and shows that nothing
 * moves until consent is given.
 */
#include "economy/entry/EntryPoint.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UI.h"
#include "game_support/GameTest.h"
#include "scenes/main/MainScene.h"
#include "scenes/sdk/SdkScene.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using namespace economy;

// The SDK has finished starting, and the main scene is there, before any entry point is.
class LateEntryPointTest : public EngineTest {
protected:
    LateEntryPointTest() {
        options.initialPreferences = {{"VosselGDPR", 1}};
        Restart();
        // Entry is built empty because the test adds the entry point itself, once the main scene
        // has had its 2 s.
        Scenes::Register("Entry", [](SceneObject&) {});
        Scenes::Register("Main", [](SceneObject& scene) { BuildMainScene(scene, scenes::MainSceneParts::Load()); });
        scenes::StartSdk();
        Scenes::Load("Main");
        RunFor(2s);
    }

    template <class Entry>
    void ExpectItStartsTheGame(const EntryPoint::Options& scenes) {
        ASSERT_EQ(UI::Instance()->CurrentScreenId(), "PreLoadingScreen");
        const Ref<Entry> entry = Scenes::Load("Entry").CreateChild("EntryPoint").AddComponent<Entry>(scenes);
        RunFor(1s);
        EXPECT_EQ(UI::Instance()->CurrentScreenId(), "GameScreen");
        EXPECT_EQ(Scenes::IsLoaded("Entry"), !scenes.isMultipleScenes);
        // The entry point is gone in both cases, even where its scene stays loaded.
        EXPECT_FALSE(entry);
    }
};

TEST_F(LateEntryPointTest, DefaultsThatWereSetBeforeItListenedStillCount) {
    ExpectItStartsTheGame<PindraEntryPoint>({});
}

TEST_F(LateEntryPointTest, TheSampleEntryUnloadsItsOwnScene) {
    ExpectItStartsTheGame<SampleEntryPoint>(
        {.isMultipleScenes = true, .entrySceneName = "Entry", .mainSceneName = "Main"});
}

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheBootBarAndTheGameWaitForConsent) {
    Play("until Accept; wait 3");
    // After 3 s the bar is still at 0, so it is consent and not time that moves it.
    EXPECT_EQ(Scenes::Active().GetComponentInChildren<Slider>()->Value(), 0);
    EXPECT_FALSE(UI::Instance());
    Play("press Accept; until GameScreen");
}

} // namespace
} // namespace pindra::tests
