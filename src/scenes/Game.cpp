/*
 * Starts a run in one of three ways: a development scene, a single level or the whole game. The
 * configuration check, the log and the debug tools come first for all three. A scene name wins
 * over a level file, and only the whole game registers the entry and main scenes and starts the
 * SDK.
 */
#include "scenes/Game.h"

#include "economy/entry/EntryPoint.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/logging/VosselLog.h"
#include "scenes/debug/DebugTools.h"
#include "scenes/development/DevelopmentScenes.h"
#include "scenes/loading/LoadingScreens.h"
#include "scenes/main/MainScene.h"
#include "scenes/puzzle/PuzzleScene.h"
#include "scenes/sdk/SdkScene.h"
#include "services/StandInBehaviour.h"

namespace pindra::scenes {

namespace {

constexpr char EntrySceneName[] = "Entry";
constexpr char MainSceneName[] = "Main";

void BuildEntryScene(SceneObject& scene) {
    BuildBootCanvas(scene.CreateChild("Boot"));
    scene.CreateChild("EntryPoint")
        .AddComponent<economy::PindraEntryPoint>(economy::EntryPoint::Options{
            .isMultipleScenes = true, .entrySceneName = EntrySceneName, .mainSceneName = MainSceneName});
}

} // namespace

void StartGame(const LaunchOptions& options) {
    // Read now, so that a mistake in services.json stops the start.
    services::StandInBehaviour::Current();
    framework::VosselLog::Init();
    StartDebugTools();
    if (Application::IsDevelopmentBuild())
        AddHotkeys();

    if (!options.scene.empty()) {
        StartDevelopmentScene(options);
        return;
    }
    if (!options.levelFile.empty()) {
        StartSingleLevel(options.levelFile);
        return;
    }

    Scenes::Register(EntrySceneName, BuildEntryScene);
    // The capture is initialised here and not when the scene is built, so a failure to load the
    // parts shows before the entry scene opens. Each build of the main scene uses the same parts.
    Scenes::Register(MainSceneName,
                     [parts = MainSceneParts::Load()](SceneObject& scene) { BuildMainScene(scene, parts); });
    StartSdk();
    // Comes last, as the scene has to be registered under this name first.
    Scenes::Load(EntrySceneName);
}

} // namespace pindra::scenes
