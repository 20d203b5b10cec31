#pragma once

#include "meta/fly/FlyInstancer.h"
#include "scenes/theme/Node.h"

namespace pindra::scenes {

// A hidden point. Each time it is shown, a burst of this icon flies from it to the target, over everything else.
Node<meta::FlyInstancer> AddRewardFlight(SceneObject& parent, std::string_view icon, Ref<meta::FlyTarget> target);

} // namespace pindra::scenes
