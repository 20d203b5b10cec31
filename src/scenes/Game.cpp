#include "scenes/Game.h"

#include "engine/scene/Scenes.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/flow/LevelMessages.h"
#include "scenes/puzzle/PuzzleScene.h"
#include "scenes/sdk/SdkScene.h"
#include "services/StandInBehaviour.h"

namespace pindra::scenes {

namespace {

// Stands in for the game flow: the next level after a win, the same one after a loss.
void PlayLevelsInTurn(SceneObject& scene) {
    using namespace gameplay;
    const auto loadSoon = [&scene, number = std::make_shared<int>(1)](int step) {
        CallAfter(Delay(2s), scene, [next = *number += step] { DispatchMessage(MessageRequestGameLevelLoad{next}); });
    };
    RegisterHandler<MessageGameLevelWin>(scene, [loadSoon](const auto&) { loadSoon(1); });
    RegisterHandler<MessageGameLevelLose>(scene, [loadSoon](const auto&) { loadSoon(0); });
    DispatchMessage(MessageRequestGameLevelLoad{1});
}

} // namespace

void StartGame(const LaunchOptions& options) {
    // Read now, so that a mistake in services.json stops the start.
    services::StandInBehaviour::Current();

    if (!options.levelFile.empty()) {
        StartSingleLevel(options.levelFile);
        return;
    }

    StartSdk();
    Scenes::Register("Main", [](SceneObject& scene) { BuildPuzzle(scene.CreateChild("Puzzle"), ReadLevelSets()); });
    PlayLevelsInTurn(Scenes::Load("Main"));
}

} // namespace pindra::scenes
