#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>

namespace pindra::scenes {

// A line of advice below the board, until the first box closes. With `pointAt`, a place on the board, a hand shows the
// screw there and then the others for that box. None of it takes taps.
Template TutorialTemplate(std::string term, std::optional<Vec2> pointAt);

} // namespace pindra::scenes
