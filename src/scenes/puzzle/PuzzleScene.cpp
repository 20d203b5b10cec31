/*
 * Puts the puzzle together and supplies its level sets. The sets come from config/levels.json or
 * from a single level file, and both ways load a level as a test, so that bad data throws early.
 * BuildPuzzle then adds the managers, the stage and last the level manager, which gets the sets
 * and the function that reads a level. StartSingleLevel runs the whole path for one file, from the
 * check to the message that asks for the level.
 */
#include "scenes/puzzle/PuzzleScene.h"

#include "engine/scene/Scenes.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/helpers/Haptics.h"
#include "gameplay/input/InputController.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/levels/ResourceManager.h"
#include "gameplay/stage/PuzzleStage.h"
#include "gameplay/tutorial/Tutorial.h"
#include "scenes/puzzle/FlightTemplates.h"
#include "scenes/puzzle/HammerHint.h"
#include "scenes/puzzle/PuzzleBackdrop.h"
#include "scenes/puzzle/ToolboxTemplates.h"
#include "scenes/puzzle/board/BoardResources.h"
#include "scenes/puzzle/board/LevelTemplate.h"

namespace pindra::scenes {

using namespace gameplay;

namespace {

void BuildStage(SceneObject& stage) {
    SceneObject& eye = stage.CreateChild("Camera");
    // The camera stands 10 units back along z, so that what lies at z 0 is in front of it.
    eye.SetLocalPosition({0, 0, -10});

    // Flights, footer and header hang from this one object, while the backdrop and the hammer hint
    // hang from the stage itself.
    SceneObject& dressing = stage.CreateChild("Dressing");
    dressing.Instantiate("Flights", BuildFlights);
    SceneObject& footer = dressing.CreateChild("Footer");
    footer.AddComponent<TutorialRoot>();

    stage.AddComponent<PuzzleStage>(PuzzleStage::Parts{
        // While nothing on the board moves, the board is shown from a picture, and only the buttons over it are drawn.
        .camera = eye.AddComponent<Camera>(CameraSettings{.isMain = true, .isBackdrop = true}),
        .backdrop = stage.Instantiate("Backdrop", BuildPuzzleBackdrop),
        .dressing = dressing,
        .header = dressing.Instantiate("Header", BuildHeader),
        .footer = footer,
        .overlay = stage.Instantiate("HammerHint", BuildHammerHint),
    });
}

// A set none of whose levels loads would leave the player on the loading screen for good.
void RequireALevelThatLoads(const LevelsSetup& set, std::string_view field) {
    std::string firstProblem;
    // The first level that loads ends the check, so bad ones after it are not reported here. If
    // the first of three fails and the second loads, the third is never opened. An empty list goes
    // straight to the throw, with no cause at the end of its message.
    for (const std::string& name : set.levels) {
        try {
            LoadLevelTemplate(Assets::Path(name));
            return;
        } catch (const std::exception& error) {
            // Only the first message is kept, to match the wording of the error below.
            if (firstProblem.empty())
                firstProblem = error.what();
        }
    }
    throw DataError(Assets::Path("config/levels.json").native(), field,
                    "expected a level that loads, but the first gave: " + firstProblem);
}

} // namespace

LevelSets ReadLevelSets() {
    LevelSets sets = ReadJsonFile<LevelSets>(Assets::Path("config/levels.json"));
    // A missing default set is accepted, and so is an empty list of setups. The field name passed
    // along tells which set failed, such as "setups[1].LevelsSetup.levels" for the second.
    if (sets.defaultSetup)
        RequireALevelThatLoads(sets.defaultSetup->LevelsSetup, "defaultSetup.LevelsSetup.levels");
    for (std::size_t i = 0; i < sets.setups.size(); ++i)
        RequireALevelThatLoads(sets.setups[i].LevelsSetup, fmt::format("setups[{}].LevelsSetup.levels", i));
    return sets;
}

void BuildPuzzle(SceneObject& root, LevelSets levels) {
    root.AddComponent<PuzzleRoot>();
    root.AddComponent<GameManager>();
    root.AddComponent<ResourceManager>(BoardResources());
    root.AddComponent<InputController>();
    root.Instantiate("Stage", BuildStage);
    // The sets are moved into the level manager, so `levels` must not be used after this.
    root.CreateChild("Levels").AddComponent<LevelManager>(
        LevelManager::Parts{.sets = std::move(levels), .readLevel = LoadLevelTemplate});
}

void AddBoardHaptics(SceneObject& root) {
    root.AddComponent<VibrationManager>(VibrationManager::Presets{
        .selection = VibrationType::LightImpact,
        .mistake = VibrationType::Warning,
        .glassShattering = VibrationType::NormalImpact,
        .boxIsFull = VibrationType::ShortComplete,
    });
}

LevelSets SingleLevelSets(const std::filesystem::path& levelFile) {
    // The loader would only log a bad file, and here that must stop the start.
    LoadLevelTemplate(levelFile);

    LevelSets levels;
    // An absolute path still finds the file if the working directory changes later. Only the
    // default set is filled, and it holds this one level.
    levels.defaultSetup.emplace().LevelsSetup.levels = {std::filesystem::absolute(levelFile).string()};
    return levels;
}

void StartSingleLevel(const std::filesystem::path& levelFile) {
    const LevelSets levels = SingleLevelSets(levelFile);
    // The lambda keeps its own copy of the sets, as it may run after this function has returned.
    // It hands BuildPuzzle a fresh copy on each call, so the scene can be built more than once.
    Scenes::Register("Puzzle", [levels](SceneObject& scene) { BuildPuzzle(scene.CreateChild("Puzzle"), levels); });
    Scenes::Load("Puzzle");
    // The puzzle stays blank until a level is asked for, so the request follows the load. The set
    // has a single level, hence the 1.
    DispatchMessage(MessageRequestGameLevelLoad{1});
}

} // namespace pindra::scenes
