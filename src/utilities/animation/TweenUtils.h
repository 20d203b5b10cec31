#pragma once

#include "engine/tween/Tweens.h"

#include <algorithm>
#include <span>

// A handle without a tween, or whose tween has ended, is passed over.
namespace pindra::utilities {

namespace TweenExtensions {

inline bool IsActive(const Tween& tween) {
    return tween.IsActive();
}

} // namespace TweenExtensions

namespace Utils::TweenUtils {

inline bool IsNowPlaying(const Tween& tween) {
    return tween.IsPlaying();
}

inline void Kill(const Tween& tween) {
    tween.Kill();
}

inline void Rewind(const Tween& tween) {
    tween.Rewind();
}

inline void KillAll(std::span<const Tween> tweens) {
    std::ranges::for_each(tweens, &Tween::Kill);
}

inline void CompleteAll(std::span<const Tween> tweens) {
    std::ranges::for_each(tweens, &Tween::Complete);
}

inline void RewindAll(std::span<const Tween> tweens) {
    std::ranges::for_each(tweens, &Tween::Rewind);
}

// Kills it, and gives an empty one to take its place.
inline Sequence RefreshSequence(const Sequence& sequence, Lifetime owner) {
    sequence.Kill();
    return Tweens::Sequence(owner);
}

// Until the last of some staggered tweens has ended.
inline Seconds DelayedTweenDuration(Seconds duration, Seconds delay, float count) {
    return delay * count + duration;
}

} // namespace Utils::TweenUtils
} // namespace pindra::utilities
