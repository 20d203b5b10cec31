/*
 * Declares the builder that makes `root` the privacy window, with its canvas, both layouts and
 * their controller.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::scenes {

void BuildPrivacyWindow(SceneObject& root);

} // namespace pindra::scenes
