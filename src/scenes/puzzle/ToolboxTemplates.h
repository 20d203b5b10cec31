#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

// The toolbox row and the holding row, hanging from the origin of `header`.
void BuildHeader(SceneObject& header);

} // namespace pindra::scenes
