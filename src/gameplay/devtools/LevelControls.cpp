/*
 * Turns developer controls into game events and shows what the game reports back. `LevelActions`
 * only raises events, whose handlers run before the call returns. The other components subscribe
 * when they are created or started and change their display when told.
 */
#include "gameplay/devtools/LevelControls.h"

#include "gameplay/core/GameEvent.h"
#include "gameplay/levels/LevelManager.h"

namespace pindra::gameplay {

void LevelActions::LevelReset() {
    GameEvent::Reset->Raise();
}

void LevelActions::PreviousLevel() {
    GameEvent::PrevLevel->Raise();
}

void LevelActions::NextLevel() {
    GameEvent::NextLevel->Raise();
}

void LevelActions::Boost(BoostType boostType) {
    GameEvent::Boost->Raise(boostType);
}

void DebugBtn::OnCreate() {
    GameEvent::LevelLoaded->Subscribe(this, &DebugBtn::OnLevelLoaded);
    GameEvent::HideLevelControls->Subscribe(this, &DebugBtn::OnHideLevelControls);
}

void DebugBtn::OnLevelLoaded(int levelIndex) {
    _levelText->SetText(fmt::format("Lvl. {}", levelIndex + 1));
}

void DebugBtn::OnHideLevelControls() {
    if (!_controls)
        return;
    // Transparency alone would leave the controls open to clicks, so input is switched off as
    // well.
    _controls->SetAlpha(0);
    _controls->SetInteractable(false);
    _controls->SetBlocksRaycasts(false);
}

void DebugLevelNameDisplayer::OnStart() {
    LevelManager::CurrentLevelNameUpdated->Subscribe(this, &DebugLevelNameDisplayer::UpdateLevelName);
    // The name may have been set before this subscribed, so the current one is fetched once.
    if (const Ref<LevelManager> levels = LevelManager::Instance())
        UpdateLevelName(levels->CurrentLevelName());
}

void DebugWinLose::OnCreate() {
    GameEvent::Win->Subscribe(*this, [this] { Show(_winObj); });
    GameEvent::Lose->Subscribe(*this, [this](std::string_view, bool, std::span<const BoostType>) { Show(_loseObj); });

    // A hotkey can leave the level while a panel shows.
    GameEvent::LevelLoaded->Subscribe(*this, [this](int) { Show(nullptr); });
}

void DebugWinLose::CloseWindowAndReset() {
    // Hidden before the reset, since its handlers run at once and a panel that they showed would
    // otherwise be closed again.
    Show(nullptr);
    LevelActions::LevelReset();
}

// Shows at most one panel; null matches neither and hides both.
void DebugWinLose::Show(Ref<SceneObject> panel) {
    _winObj->SetActive(panel == _winObj);
    _loseObj->SetActive(panel == _loseObj);
}

} // namespace pindra::gameplay
