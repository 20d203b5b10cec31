#pragma once

// What stands in for the game's screens in a development scene.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"
#include "gameplay/core/PuzzleTypes.h"

namespace pindra::gameplay {

// For buttons and hotkeys alike.
struct LevelActions {
    static void LevelReset();
    static void PreviousLevel();
    static void NextLevel();

    static void Boost(BoostType boostType);
    static void BoostExtraHole() { Boost(BoostType::ExtraHole); }
    static void BoostHammer() { Boost(BoostType::Hammer); }
    static void BoostDoubleToolbox() { Boost(BoostType::DoubleToolbox); }
};

// The level's number and the buttons that restart, skip and boost it.
class DebugBtn final : public Component, public LevelActions {
public:
    // `controls` is optional.
    DebugBtn(Ref<Label> levelText, Ref<CanvasGroup> controls) : _levelText(levelText), _controls(controls) {}

private:
    void OnCreate() override;
    void OnLevelLoaded(int levelIndex);
    void OnHideLevelControls();

    Ref<Label> _levelText;
    Ref<CanvasGroup> _controls;
};

class DebugLevelNameDisplayer final : public Component {
public:
    explicit DebugLevelNameDisplayer(Ref<Label> levelName) : _levelName(levelName) {}

private:
    void OnStart() override;
    void UpdateLevelName(const std::string& name) { _levelName->SetText(name); }

    Ref<Label> _levelName;
};

// Shows one of two panels when the level ends.
class DebugWinLose final : public Component {
public:
    DebugWinLose(Ref<SceneObject> winObj, Ref<SceneObject> loseObj) : _winObj(winObj), _loseObj(loseObj) {}

    // For the button of either panel.
    void CloseWindowAndReset();

private:
    void OnCreate() override;
    void Show(Ref<SceneObject> panel);

    Ref<SceneObject> _winObj;
    Ref<SceneObject> _loseObj;
};

} // namespace pindra::gameplay
