#pragma once

#include "economy/progress/ProgressLevelConfig.h"
#include "engine/scene/SceneObject.h"

namespace pindra::economy {

// Shows the objects that belong to a difficulty. A regular level has none.
class UIWidgetLevelDifficulty final : public Component {
public:
    struct Parts {
        std::vector<Ref<SceneObject>> listDifficultyHard;
        std::vector<Ref<SceneObject>> listDifficultyVeryHard;

        // It follows the player's level by itself.
        bool isSetCurrentLevelOnEnable = false;
    };

    explicit UIWidgetLevelDifficulty(Parts parts) : _parts(std::move(parts)) {}

    void UpdateView(LevelDifficultyType type);
    void HideView() { UpdateView(LevelDifficultyType::Regular); }
    void SetCurrentLevel();

private:
    void OnEnable() override;

    Parts _parts;
};

} // namespace pindra::economy
