#pragma once

// What the templates around the board share. They measure in canvas units.

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/stage/PuzzleStage.h"

namespace pindra::scenes {

// Above plates that swing out of the board, and below the flying screws.
inline constexpr int HeaderQueue = 4490;
inline constexpr int TutorialQueue = 4600;

// A screw of the board at scale 1.
inline constexpr float ScrewDiameter = 2 * gameplay::ScrewRadius * gameplay::StageLayout::BoardUnit;

// What a slot's object is scaled by. The screw in it is this much larger than on the board.
inline constexpr float SlotScale = 1.16f;

SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec2 position);

// A picture on a new child, at its own size.
SpriteRenderer& AddPicture(SceneObject& parent, std::string_view sprite, MaterialPtr material, int sortingOrder,
                           Vec2 position = {});

} // namespace pindra::scenes
