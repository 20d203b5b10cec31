#pragma once

#include "engine/scene/SceneObject.h"

namespace pindra::gameplay::ExtensionMethods {

// Maps the first range onto the second, and carries on beyond its ends.
float Remap(float value, float from1, float to1, float from2, float to2);
float RemapClamp(float value, float from1, float to1, float from2, float to2);

void SetGlobalScale(SceneObject& object, Vec3 globalScale);

// Swaps y and z.
Vec3 To2d(Vec3 position);

} // namespace pindra::gameplay::ExtensionMethods
