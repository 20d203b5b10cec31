#pragma once

#include "economy/progress/UIWidgetLevelDifficulty.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIButtonDelayedClick.h"

namespace pindra::economy {

// One cell of the row of levels. Only the current level shows its difficulty.
class UIWidgetProgressLevel final : public Component {
public:
    struct Parts {
        Ref<Label> textLevelNumber;
        Ref<SceneObject> currentLevel;
        Ref<UIWidgetLevelDifficulty> widgetLevelDifficulty;
    };

    explicit UIWidgetProgressLevel(const Parts& parts) : _parts(parts) {}

    void UpdateView(int levelNumber, bool isCurrentLevel, LevelDifficultyType levelDifficultyType);

private:
    Parts _parts;
};

class UIMainScreen final : public Component {
public:
    struct Parts {
        Ref<UIButtonDelayedClick> buttonPlay;
        std::vector<Ref<UIWidgetProgressLevel>> widgetLevels; // The current level first.
    };

    explicit UIMainScreen(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override;
    void FillLevels();

    Parts _parts;
};

} // namespace pindra::economy
