/*
 * Names the kinds of haptic feedback and gives the pattern of each, built afresh on every call.
 */
#pragma once

#include "services/haptics/IHaptics.h"

namespace pindra::economy {

enum class HapticPatternKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

namespace CustomHapticPresets {

services::HapticPattern GetPresetByType(HapticPatternKind kind);

} // namespace CustomHapticPresets

} // namespace pindra::economy
