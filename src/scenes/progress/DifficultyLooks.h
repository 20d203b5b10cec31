#pragma once

#include "economy/progress/UIWidgetLevelDifficulty.h"
#include "scenes/theme/Node.h"
#include "scenes/theme/Palette.h"

namespace pindra::scenes {

struct DifficultyLook {
    Tone tone;
    std::string_view icon;
    std::string_view name;   // A term, and so is...
    std::string_view notice; // ...the headline before such a level.
};

namespace DifficultyLooks {

inline constexpr DifficultyLook Hard{Tones::Red, "difficulty/hard", "difficulty.hard", "difficulty.hard_notice"};
inline constexpr DifficultyLook VeryHard{Tones::Purple, "difficulty/very-hard", "difficulty.very_hard",
                                         "difficulty.very_hard_notice"};

} // namespace DifficultyLooks

// Fills its parent with what `build` makes of each look, and shows the one that applies.
Node<economy::UIWidgetLevelDifficulty> AddDifficultyViews(SceneObject& parent, bool followsCurrentLevel,
                                                          void (*build)(SceneObject&, const DifficultyLook&));

} // namespace pindra::scenes
