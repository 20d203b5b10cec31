#include "economy/progress/UIWidgetLevelDifficulty.h"

#include "economy/progress/ProgressLevelService.h"
#include "framework/locator/ServiceLocator.h"

namespace pindra::economy {

// Shows one of two groups of scene objects, or neither, according to a level's difficulty. With
// its flag set, the widget looks up the current level as it is enabled and again at each change;
// without it, callers decide what is shown.
void UIWidgetLevelDifficulty::OnEnable() {
    if (!_parts.isSetCurrentLevelOnEnable)
        return;
    // The subscription ends when the widget is disabled, so a level change in the meantime is
    // picked up here.
    SetCurrentLevel();
    ResolveService<ProgressLevelService>().EventLevelNumberUpdated.Subscribe(WhileEnabled(),
                                                                             [this](int) { SetCurrentLevel(); });
}

void UIWidgetLevelDifficulty::SetCurrentLevel() {
    const ProgressLevelService& progress = ResolveService<ProgressLevelService>();
    UpdateView(progress.Config().GetLevelDifficultyType(progress.LevelNumber()));
}

void UIWidgetLevelDifficulty::UpdateView(LevelDifficultyType type) {
    // Both lists are walked every time, so that going from Hard to VeryHard also hides the Hard
    // objects.
    for (const Ref<SceneObject>& object : _parts.listDifficultyHard)
        object->SetActive(type == LevelDifficultyType::Hard);
    for (const Ref<SceneObject>& object : _parts.listDifficultyVeryHard)
        object->SetActive(type == LevelDifficultyType::VeryHard);
}

} // namespace pindra::economy
