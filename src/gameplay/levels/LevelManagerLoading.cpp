#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Renderer.h"
#include "framework/messages/MessageManager.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/remote_config/RemoteConfigMessages.h"
#include "gameplay/tutorial/Tutorial.h"

namespace pindra::gameplay {

namespace {

// Switched off at once, so that nothing taps it or hears from it in the rest of the frame.
void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

} // namespace

Task<> LevelManager::AsyncLoad(int levelNumberToLoad, bool isRestart) {
    DispatchMessage(
        RequestRemoteConfigForLevelsMessage{[this](const std::string& name) { UpdateCurrentLevelsConfig(name); }});

    const int loadNumber = ++_lastRegisteredLoadNumber;
    while (_loadingInProgress && _loadNumberInProgress < loadNumber)
        co_await NextFrame();
    if (_loadNumberInProgress > loadNumber)
        co_return;

    _loadingInProgress = true;
    _loadNumberInProgress = loadNumber;
    const Renderer::Cover cover; // The loading screen hides the board until the load is complete.
    const ScopeExit unblock([self = Ref(this)] {
        if (self)
            self->_loadingInProgress = false;
    });

    OnUnloadLevel();
    if (_levelInScene) {
        _currentLevel = _levelInScene;
        GameEvent::HideLevelControls->Raise();
    } else {
        co_await AsyncInstantiateFirstGoodLevel(levelNumberToLoad);
    }
    if (!_currentLevel) {
        Log::Error("No level could be loaded.");
        co_return;
    }

    PlaceLevel();
    GameEvent::LevelLoaded->Raise(levelNumberToLoad);
    GameEvent::UpdateBoxesOnLevelLoad->Raise();
    GameEvent::UpdateExtraSlotsOnLevelLoad->Raise();
    CurrentLevelNameUpdated->Raise(CurrentLevelName());

    co_await Delay(20ms);
    // What the board needs that nothing drew before is compiled on other threads while the loading screen covers it,
    // so that the level's first frames neither wait for it nor lack it.
    while (Renderer::IsWarming())
        co_await NextFrame();
    GameManager::SetGameInProgress(static_cast<bool>(_currentLevel));
    if (isRestart)
        DispatchMessage(MessageGameLevelRestartCompleted{});
    else
        DispatchMessage(MessageGameLevelLoadCompleted{});
}

// A broken file must not end the player's progress, so the level that play would come to next stands in for it: after
// the last one, that is where the list repeats from. Only when none of those loads do the others get their turn.
std::vector<int> LevelManager::StandInOrder(int levelNumberToLoad) const {
    if (_levels.empty())
        return {};
    const int first = GetLevelNumberRepeatedWithOffset(LevelCount(), _repeatFromElement);
    std::vector<bool> isTaken(_levels.size());
    std::vector<int> order;
    for (int index = GetLevelNumberRepeatedWithOffset(levelNumberToLoad, _repeatFromElement); !isTaken[index];
         index = index + 1 < LevelCount() ? index + 1 : first) {
        isTaken[index] = true;
        order.push_back(index);
    }
    for (int index = 0; index < LevelCount(); ++index) {
        if (!isTaken[index])
            order.push_back(index);
    }
    return order;
}

Task<> LevelManager::AsyncInstantiateFirstGoodLevel(int levelNumberToLoad) {
    for (const int index : StandInOrder(levelNumberToLoad)) {
        const LevelReference reference = _levels[index];
        Ref<SceneObject> level;
        try {
            const auto build = co_await AsyncLoadTemplate(reference);
            Object().Instantiate(std::filesystem::path(reference.Name()).stem().string(), [&](SceneObject& root) {
                level = root;
                (*build)(root);
            });
            _currentLevel = level->RequireComponent<LevelDescriptor>();
        } catch (const std::exception& error) {
            Log::Error("Cannot load {}: {}", reference.Name(), error.what());
            if (level)
                Discard(*level);
            continue;
        }

        AsyncRelease(reference).Forget();
        AsyncPreload(GetLevel(levelNumberToLoad + 1)).Forget();
        co_return;
    }
}

Task<std::shared_ptr<const Template>> LevelManager::AsyncLoadTemplate(LevelReference reference) {
    const auto build = co_await reference.LoadAsync();
    if (std::ranges::find(_trackingQueue, reference) == _trackingQueue.end())
        _trackingQueue.push_back(reference);
    co_return build;
}

Task<> LevelManager::AsyncPreload(LevelReference reference) {
    co_await RealDelay(1s);
    try {
        co_await AsyncLoadTemplate(reference);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // It is tried again, and reported, when its turn comes.
    }
}

Task<> LevelManager::AsyncRelease(LevelReference exception) {
    if (_levels.size() <= QueueLimit)
        co_return;

    co_await RealDelay(3s);
    if (_trackingQueue.size() <= QueueLimit || _trackingQueue.front() == exception)
        co_return;

    const LevelReference oldest = _trackingQueue.front();
    _trackingQueue.pop_front();
    while (oldest.IsPending())
        co_await NextFrame();
    oldest.Release();
}

void LevelManager::PlaceLevel() {
    _totalLevelScale = GetScaleAdaptive(_currentLevel->WidthReserve()) * _currentLevel->LevelScale();
    _currentLevel->Object().SetLocalScale(_totalLevelScale);

    const Ref<TutorialRoot> anchor = TutorialRoot::Instance();
    if (_currentLevel->Tutorial() && anchor)
        _tutorial = anchor->Object().Instantiate("Tutorial", _currentLevel->Tutorial());
}

void LevelManager::OnUnloadLevel() {
    // A box that is still closing must not win a level that is gone.
    GameManager::SetGameInProgress(false);

    if (const Ref<SceneObject> tutorial = std::exchange(_tutorial, nullptr))
        Discard(*tutorial);
    if (_currentLevel && !_levelInScene)
        Discard(std::exchange(_currentLevel, nullptr)->Object());
}

} // namespace pindra::gameplay
