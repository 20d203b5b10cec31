/*
 * Builds the vibration pattern for each kind of feedback. A pattern is two lists of equal length,
 * the points in time and the amplitude at each of them. The impacts share one helper, while
 * success, warning and failure are written out point by point.
 */
#include "economy/haptics/CustomHapticPresets.h"

namespace pindra::economy::CustomHapticPresets {

namespace {

constexpr float LightDuration = 0.02f;
constexpr float MediumDurationShorter = 0.03f;
constexpr float MediumDuration = 0.04f;
constexpr float HeavyDuration = 0.08f;

constexpr float LightAmplitude = 0.1568f;
constexpr float LightAmplitudeHarder = 0.24f;
constexpr float MediumAmplitude = 0.47f;
constexpr float HeavyAmplitude = 1;

// Holds its amplitude, then dies away.
services::HapticPattern Impact(float duration, float amplitude) {
    // The fade takes `HeavyDuration` whatever the impact: a medium one has the times 0, 0.04 and
    // 0.12 with the amplitudes 0.47, 0.47 and 0.
    return {{0, duration, duration + HeavyDuration}, {amplitude, amplitude, 0}};
}

} // namespace

services::HapticPattern GetPresetByType(HapticPatternKind kind) {
    switch (kind) {
    case HapticPatternKind::Selection:
        return Impact(LightDuration, LightAmplitudeHarder);
    case HapticPatternKind::LightImpact:
        return Impact(MediumDurationShorter, LightAmplitudeHarder);
    case HapticPatternKind::MediumImpact:
        return Impact(MediumDuration, MediumAmplitude);
    case HapticPatternKind::RigidImpact:
        return Impact(MediumDuration, HeavyAmplitude);
    case HapticPatternKind::SoftImpact:
        return Impact(2 * HeavyDuration, 0.156f);
    case HapticPatternKind::HeavyImpact:
        return Impact(2 * HeavyDuration, HeavyAmplitude);
    case HapticPatternKind::Success:
        return {{0, 0.02f, 0.04f, 0.12f}, {0, LightAmplitude, 0, HeavyAmplitude}};
    case HapticPatternKind::Warning:
        // Times count from the start of the pattern, so the lengths are added up: 0, 0.08, 0.1 and
        // 0.14.
        return {{0, HeavyDuration, HeavyDuration + LightDuration, HeavyDuration + LightDuration + MediumDuration},
                {0, HeavyAmplitude, 0, MediumAmplitude}};
    case HapticPatternKind::Failure:
        // Four peaks, at 0.04, 0.1, 0.2 and 0.24: two medium, one heavy and one light.
        return {{0, 0.04f, 0.06f, 0.06f + MediumDuration, 0.12f, 0.12f + HeavyDuration, 0.22f, 0.24f},
                {0, MediumAmplitude, 0, MediumAmplitude, 0, HeavyAmplitude, 0, LightAmplitude}};
    }
    // Reached only by a value without a case, which gets an empty pattern.
    return {};
}

} // namespace pindra::economy::CustomHapticPresets
