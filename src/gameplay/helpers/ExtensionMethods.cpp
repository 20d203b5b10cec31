/*
 * Helpers that map ranges, set a world scale and swap axes.
 */
#include "gameplay/helpers/ExtensionMethods.h"

#include <algorithm>

namespace pindra::gameplay::ExtensionMethods {

// The first range must not be empty, as its length divides: 5 from 0..10 onto 20..40 gives 30.
float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float RemapClamp(float value, float from1, float to1, float from2, float to2) {
    // The second range may run downwards, but std::clamp needs ordered bounds.
    return std::clamp(Remap(value, from1, to1, from2, to2), std::min(from2, to2), std::max(from2, to2));
}

void SetGlobalScale(SceneObject& object, Vec3 globalScale) {
    // At local scale 1, Scale() gives what the ancestors contribute, which is then divided out.
    object.SetLocalScale(1);
    object.SetLocalScale(globalScale / object.Scale());
}

Vec3 To2d(Vec3 position) {
    return {position.x, position.z, position.y};
}

} // namespace pindra::gameplay::ExtensionMethods
