#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"

namespace pindra::utilities::AnimationExtensions {

// Null for an index without a clip, for which the next two throw `std::out_of_range`.
inline const AnimationState* GetClipByIndex(const Animation& animation, int index) {
    return index >= 0 && index < animation.StateCount() ? &animation.StateAt(index) : nullptr;
}

inline void PlayClipByIndex(Animation& animation, int index, PlayMode mode = PlayMode::StopSameLayer) {
    animation.Play(animation.StateAt(index).name, mode);
}

inline bool IsPlayingByIndex(const Animation& animation, int index) {
    return animation.IsPlaying(animation.StateAt(index).name);
}

// Empty without clips.
inline std::string GetCurrentAnimatorClipName(const Animator& animator) {
    return std::string(animator.CurrentStateName());
}

// From 0 to `value`.
inline void SetRandomFloat(Animator& animator, std::string_view parameter, float value) {
    animator.SetFloat(parameter, Random::Range(0.0f, value));
}

} // namespace pindra::utilities::AnimationExtensions
