#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/core/PuzzleTypes.h"

#include <array>

namespace pindra::gameplay {

// One picture for each `ScrewType`.
using HeadSprites = std::array<Sprite, ScrewTypeCount>;

// The sprites of one screw, back to front, wherever it is. The thread and the cross are children of the head.
struct ScrewPicture {
    void SetVisual(ColorType color, ScrewType headType) const;

    Ref<SceneObject> root;
    Ref<SpriteRenderer> shadow;
    Ref<SpriteRenderer> thread; // Hangs from the middle of the head. Inactive while the screw is driven home.
    Ref<SpriteRenderer> head;
    Ref<SpriteRenderer> cross; // The shape in the head, whichever it is.
    HeadSprites headTypes;
};

} // namespace pindra::gameplay
