#pragma once

// A tween changes something over time. It is made by a function in Tweens.h, set up in the same expression, and plays
// by itself from the next tween step on:
//
//   Tweens::Scale(card, 1, 0.3s).WithEase(Ease::OutBack).WithDelay(0.1s).OnComplete([this] { Reveal(); });
//   co_await Tweens::Sequence(*this).Append(Tweens::LocalMove(card, top, 0.4s)).Join(Tweens::Scale(card, 0, 0.4s));
//
// It stops silently when its target or its owner ends, so its callbacks may use both. A callback may kill or start
// any tween. One that throws is logged, and ends its tween. A running tween does not allocate.

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace pindra::engine {

namespace detail {
struct TweenState;
}

// `Yoyo` plays every second pass backwards.
enum class Loop { Restart, Yoyo };

// A handle. Dropping it leaves the tween running; once the tween has ended, or without one, every call does nothing.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    // `Ease::OutQuad` unless set. A sequence leaves easing to its parts.
    Tween WithEase(Ease ease) const;

    // Once, before the first pass.
    Tween WithDelay(Seconds delay) const;
    Tween WithLoops(int passes, Loop loop = Loop::Restart) const;

    // Plays on while game time is stopped.
    Tween InRealTime() const;

    // An owner besides the target, such as `*this` or `WhileEnabled()`.
    Tween OwnedBy(Lifetime owner) const;

    // After each change, the last one included.
    Tween OnUpdate(std::function<void()> callback) const;

    // After the last pass, when the tween is no longer active.
    Tween OnComplete(std::function<void()> callback) const;

    // Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;

    // Stops where it is, without completing.
    void Kill() const;

    // Jumps to the end and calls back. An endless tween has no end and plays on.
    void Complete() const;

    // Goes back to before the delay and waits there for `Play`.
    void Rewind() const;
    void Play() const;

    // Waits until the tween has completed or was killed.
    Task<> operator co_await() const;

protected:
    // Null unless the tween is active.
    std::shared_ptr<detail::TweenState> Lock() const;

private:
    friend class Sequence;

    std::weak_ptr<detail::TweenState> _state;
};

// A tween made of others on one timeline. It takes them over: they play by its clock and end with it. Add the parts
// first, each fully set up and none of them endless, then set up the whole.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    Sequence Append(const Tween& part) const;
    Sequence AppendInterval(Seconds interval) const;
    Sequence AppendCallback(std::function<void()> callback) const;

    // Together with what was appended last.
    Sequence Join(const Tween& part) const;

    Sequence Insert(Seconds at, const Tween& part) const;
};

} // namespace pindra::engine
