#pragma once

// Makes tweens; see Tween.h. Those that take no `from` start from the value found when their delay is over.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <type_traits>

namespace pindra::engine {

class SceneObject;

namespace Tweens {

// Calls `show` with the eased progress, from 0 to 1.
Tween Progress(Lifetime target, Seconds duration, std::function<void(float)> show);

// Lands exactly on `to`. Whole numbers are rounded, and rotations take the shorter way.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1)
        return to;
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(std::llround(std::lerp(static_cast<double>(from), static_cast<double>(to), progress)));
    else if constexpr (std::is_same_v<T, Quat>)
        return glm::slerp(from, to, progress);
    else
        return Lerp(from, to, progress);
}

// A number, vector, rotation or colour: `Tweens::Value(*this, 0, coins, 0.8s, [this](int shown) { ... })`.
template <class T, class Setter>
Tween Value(Lifetime target, T from, T to, Seconds duration, Setter set) {
    return Progress(target, duration, [=](float progress) { set(Blend(from, to, progress)); });
}

// Any property of a component or object: `Tweens::To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1, 0.2s)`.
template <std::derived_from<Trackable> Target, class Getter, class Setter,
          class T = std::remove_cvref_t<std::invoke_result_t<Getter, Target&>>>
Tween To(Target& target, Getter get, Setter set, std::type_identity_t<T> to, Seconds duration) {
    return Progress(target, duration, [=, &target, from = std::optional<T>()](float progress) mutable {
        if (!from)
            from = std::invoke(get, target);
        std::invoke(set, target, Blend(*from, to, progress));
    });
}

Tween Move(SceneObject& object, Vec3 to, Seconds duration);
Tween LocalMove(SceneObject& object, Vec3 to, Seconds duration);
Tween LocalRotate(SceneObject& object, Quat to, Seconds duration);
Tween Scale(SceneObject& object, Vec3 to, Seconds duration);
Tween Scale(SceneObject& object, float to, Seconds duration);

engine::Sequence Sequence(Lifetime owner);

// Every tween with this target or owner. The parts of a sequence answer to the sequence only.
void Kill(Lifetime targetOrOwner);
void Complete(Lifetime targetOrOwner);

// For the frame loop.
void Advance();

} // namespace Tweens
} // namespace pindra::engine
