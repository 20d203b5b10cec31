#pragma once

// Frames the puzzle on the screen, and shows it only while there is a level.
//
// The board lies at the origin of the world. Everything around it is laid out in canvas units beneath the "dressing"
// object, and the camera is moved and zoomed so that the whole fills the room that the game screen leaves free.

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace pindra::gameplay {

// In canvas units, from the top of the safe area down.
namespace StageLayout {

inline constexpr float Width = 1080;
inline constexpr float TopReserve = 170;    // The level's title and its buttons.
inline constexpr float HeaderHeight = 354;  // The toolbox and the holding row.
inline constexpr float BoardUnit = 104;     // The board is 9 of these wide...
inline constexpr float BoardHeight = 1056;  // ...and 10 high, with a margin.
inline constexpr float TutorialHeight = 92; // Only in a level that has one.
inline constexpr float BoosterBarHeight = 190;
inline constexpr float BannerHeight = 150;

} // namespace StageLayout

class PuzzleStage final : public Component {
public:
    struct Parts {
        Ref<Camera> camera;
        Ref<SceneObject> backdrop; // One unit square; stretched over the view.
        Ref<SceneObject> dressing;
        Ref<SceneObject> header;  // Beneath the dressing; put at the top of the free room.
        Ref<SceneObject> footer;  // And this one at its bottom.
        Ref<SceneObject> overlay; // The puzzle's own interface.
    };

    explicit PuzzleStage(const Parts& parts) : _parts(parts) {}

private:
    void OnCreate() override;
    void OnLevelLoaded(int);
    void SetShown(bool isShown);
    void Fit();

    Parts _parts;

    // What the screen made the level shrink by when it was loaded. A level keeps its size when the window changes.
    float _adaptiveScale = 1;
    float _footerHeight = 0;
};

// Marks the object that holds the whole puzzle.
class PuzzleRoot final : public Component, public HasInstance<PuzzleRoot> {
public:
    SceneObject& RootTransform() const { return Object(); }

private:
    void OnCreate() override { SetInstance(this); }
};

} // namespace pindra::gameplay
