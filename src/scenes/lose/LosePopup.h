/*
 * Declares the builder of a popup, which returns a reference to it.
 */
#pragma once

#include "framework/ui/UI.h"

namespace pindra::scenes {

UIPopup& AddLosePopup(SceneObject& popups);

} // namespace pindra::scenes
