#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// A canvas whose panel takes the booster bar's place while the hammer is out.
void BuildHammerHint(SceneObject& canvas);

} // namespace pindra::scenes
