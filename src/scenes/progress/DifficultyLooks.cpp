/*
 * Builds one hidden view for each of two difficulty looks with a function the caller supplies, and
 * gives the views to a level difficulty widget on the group that holds them.
 */
#include "scenes/progress/DifficultyLooks.h"

#include "scenes/theme/Elements.h"

namespace pindra::scenes {

using economy::UIWidgetLevelDifficulty;

Node<UIWidgetLevelDifficulty> AddDifficultyViews(SceneObject& parent, bool followsCurrentLevel,
                                                 void (*build)(SceneObject&, const DifficultyLook&)) {
    SceneObject& root = AddGroup(parent, "Difficulty");
    // Each look gets a group of its own, so whatever `build` adds to it, however many objects,
    // shows or hides with one switch.
    const auto addView = [&](const DifficultyLook& look) -> Ref<SceneObject> {
        const auto view = AddGroup(root, "Look").Hidden();
        build(view, look);
        return view;
    };
    return root.AddComponent<UIWidgetLevelDifficulty>(
        UIWidgetLevelDifficulty::Parts{.listDifficultyHard = {addView(DifficultyLooks::Hard)},
                                       .listDifficultyVeryHard = {addView(DifficultyLooks::VeryHard)},
                                       .isSetCurrentLevelOnEnable = followsCurrentLevel});
}

} // namespace pindra::scenes
