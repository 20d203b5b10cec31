/*
 * Opens one scene, picked by name, for trying something out, and binds test keys that stay for the
 * run. The name is looked up in a table whose entries pair a builder with whether the SDK must
 * start first; the builder is then registered under that same name and loaded. The builders for
 * the puzzle and the flights hold on to the level file, so levels are read when the scene is built
 * and not at the lookup.
 */
#include "scenes/development/DevelopmentScenes.h"

#include "economy/entry/DebugSingleSceneLoading.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/StartupError.h"
#include "engine/scene/Scenes.h"
#include "gameplay/devtools/TestHotkeys.h"
#include "scenes/development/CanvasBoxScene.h"
#include "scenes/development/PrototypeScene.h"
#include "scenes/development/PuzzleTestScenes.h"
#include "scenes/main/MainScene.h"
#include "scenes/puzzle/PuzzleScene.h"
#include "scenes/sdk/SdkScene.h"

#include <fmt/ranges.h>

#include <map>

namespace pindra::scenes {
namespace {

void BuildWholeGame(SceneObject& scene) {
    BuildMainScene(scene, MainSceneParts::Load());
}

void BuildSingleScene(SceneObject& scene) {
    BuildWholeGame(scene);
    auto& loading = scene.CreateChild("EntryPoint").AddComponent<economy::DebugSingleSceneLoading>();
    // Started a frame later, when this builder has returned and the scene stands whole.
    CallAfter(NextFrame(), loading, [&loading] { loading.StartScene().Forget(); });
}

void BuildSampleScene(SceneObject& scene) {
    BuildWholeGame(scene);
    scene.CreateChild("EntryPoint").AddComponent<economy::SampleEntryPoint>(economy::EntryPoint::Options{});
}

struct DevelopmentScene {
    Template build;
    // True for the scenes built on the whole game; the entries that leave it out get false.
    bool needsSdk = false;
};

std::map<std::string, DevelopmentScene> DevelopmentScenes(const std::filesystem::path& levelFile) {
    // Copies the path, because the builders outlive this call. An empty path falls back to
    // `ReadLevelSets`.
    const auto withLevels = [levelFile](void (*build)(SceneObject&, gameplay::LevelSets)) -> Template {
        return
            [=](SceneObject& scene) { build(scene, levelFile.empty() ? ReadLevelSets() : SingleLevelSets(levelFile)); };
    };
    return {
        {"puzzle", {withLevels(BuildPuzzleTestScene)}},
        {"flights", {withLevels(BuildFlightTestScene)}},
        {"boxes", {BuildCanvasBoxScene}},
        {"prototype", {BuildPrototypeScene}},
        {"single", {BuildSingleScene, true}},
        {"sample", {BuildSampleScene, true}},
    };
}

} // namespace

void StartDevelopmentScene(const LaunchOptions& options) {
    if (!Application::IsDevelopmentBuild())
        throw StartupError("only the development build has development scenes");

    // Kept in a local, because `found` points into the table until the scene is registered.
    const auto scenes = DevelopmentScenes(options.levelFile);
    const auto found = scenes.find(options.scene);
    if (found == scenes.end()) {
        // Views of the map's keys, in its sorted order: boxes, flights, prototype, puzzle, sample,
        // single.
        std::vector<std::string_view> names;
        for (const auto& [name, scene] : scenes)
            names.push_back(name);
        throw StartupError(fmt::format("--scene must be one of {}", fmt::join(names, ", ")));
    }

    if (found->second.needsSdk)
        StartSdk();
    Scenes::Register(options.scene, found->second.build);
    Scenes::Load(options.scene);
}

void AddHotkeys() {
    using Actions = gameplay::TestHotkeysHelper;
    std::vector<gameplay::TestHotkeys::Bind> binds{
        {Key::R, Actions::LevelReset},      {Key::Left, Actions::PreviousLevel}, {Key::Right, Actions::NextLevel},
        {Key::E, Actions::BoostExtraHole},  {Key::H, Actions::BoostHammer},      {Key::D, Actions::BoostDoubleToolbox},
        {Key::Digit0, Actions::TimePaused}, {Key::Digit1, Actions::TimeSlow},    {Key::Digit2, Actions::TimeNormal},
        {Key::Digit3, Actions::TimeFast},   {Key::F9, Actions::ClearPrefs},
    };
    Scenes::Persistent().CreateChild("Hotkeys").AddComponent<gameplay::TestHotkeys>(std::move(binds));
}

} // namespace pindra::scenes
