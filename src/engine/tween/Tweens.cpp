/*
 * Keeps the tweens that are under way in one shared list and moves them on with the frame. The
 * makers append a fresh state to the list and return a `Tween` handle to it; `Advance` later seeks
 * each state by the frame's time step. Ending a tween only marks it, and it leaves the list at the
 * end of `Advance`.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"

namespace pindra::engine::Tweens {
namespace {

using detail::TweenState;

// In the order in which they were made. Only the end of `Advance` removes any.
RunLocal<std::vector<std::shared_ptr<TweenState>>> tweens;

std::shared_ptr<TweenState> Add(Lifetime target) {
    const auto tween = tweens->emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    return tween;
}

// Passes over the parts of sequences, and over tweens that `visit` starts.
template <class Visitor>
void ForEachTween(Visitor visit) {
    // A visit may run callbacks that append tweens, so the count is fixed beforehand and elements
    // are reached by index. The copied pointer stays good even if the vector reallocates.
    for (std::size_t i = 0, count = tweens->size(); i < count; ++i) {
        if (const auto tween = (*tweens)[i]; !tween->isPart)
            visit(tween);
    }
}

void ForEachTweenOf(Lifetime targetOrOwner, void (Tween::*action)() const) {
    ForEachTween([&](const auto& tween) {
        if (tween->target == targetOrOwner || tween->owner == targetOrOwner)
            (Tween(tween).*action)();
    });
}

} // namespace

Tween Progress(Lifetime target, Seconds duration, std::function<void(float)> show) {
    const auto tween = Add(target);
    tween->duration = std::max(duration, Seconds(0));
    tween->show = std::move(show);
    return Tween(tween);
}

Tween Move(SceneObject& object, Vec3 to, Seconds duration) {
    return To(object, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween LocalMove(SceneObject& object, Vec3 to, Seconds duration) {
    return To(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween LocalRotate(SceneObject& object, Quat to, Seconds duration) {
    return To(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, duration);
}

Tween Scale(SceneObject& object, Vec3 to, Seconds duration) {
    // The lambda selects the vector form by its argument type, as `SetLocalScale` is also called
    // with a single number.
    const auto set = [](SceneObject& target, Vec3 scale) { target.SetLocalScale(scale); };
    return To(object, &SceneObject::LocalScale, set, to, duration);
}

Tween Scale(SceneObject& object, float to, Seconds duration) {
    return Scale(object, Vec3(to), duration);
}

engine::Sequence Sequence(Lifetime owner) {
    return engine::Sequence(Add(owner));
}

void Kill(Lifetime targetOrOwner) {
    ForEachTweenOf(targetOrOwner, &Tween::Kill);
}

void Complete(Lifetime targetOrOwner) {
    ForEachTweenOf(targetOrOwner, &Tween::Complete);
}

void Advance() {
    ForEachTween([](const auto& tween) {
        // A new tween stands at -1, so it is first lifted to 0: a step of 0.02 seeks it to 0.02,
        // not to -0.98.
        if (!tween->isPaused)
            tween->Seek(std::max(tween->position, Seconds(0)) +
                        (tween->isRealTime ? Time::RealDelta() : Time::Delta()));
    });
    // Parts can go because their sequence holds them in its own `parts`.
    std::erase_if(*tweens, [](const auto& tween) { return tween->isPart || !tween->IsActive(); });
}

} // namespace pindra::engine::Tweens
