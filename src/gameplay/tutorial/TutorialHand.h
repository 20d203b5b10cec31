#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace pindra::gameplay {

class Hole;

// Points at a screw. When that one has left, it moves on to another that fits the first box, for as long as there is
// one.
class TutorialHand final : public Component {
public:
    // A place on the board, in the level's units.
    explicit TutorialHand(Vec2 firstScrew) : _firstScrew(firstScrew) {}

private:
    void OnStart() override;
    void OnFrame() override;
    void PointAt(Hole* hole);

    Vec2 _firstScrew;
    Ref<Hole> _target;
    Tween _glide;
};

} // namespace pindra::gameplay
