/*
 * Sets up and steers tweens through handles that refer weakly to a shared `TweenState`. Each call
 * goes through `Lock`, so on a tween that has ended it changes nothing, and setters still return
 * the handle for chaining. A `Sequence` is a tween whose state owns its parts, sorted by start,
 * and `TweenState::Seek` moves them along with it.
 */
#include "engine/tween/Tween.h"

#include "engine/async/Wait.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>

namespace pindra::engine {
namespace {

// Takes the handle by value, since the coroutine may outlive the one awaited. A paused tween is
// still active and keeps it waiting.
Task<> WaitForEnd(Tween tween) {
    while (tween.IsActive())
        co_await NextFrame();
}

} // namespace

std::shared_ptr<detail::TweenState> Tween::Lock() const {
    auto state = _state.lock();
    return state && state->IsActive() ? state : nullptr;
}

Tween Tween::WithEase(Ease ease) const {
    if (const auto state = Lock())
        state->ease = ease;
    return *this;
}

Tween Tween::WithDelay(Seconds delay) const {
    if (const auto state = Lock())
        state->delay = std::max(delay, Seconds(0));
    return *this;
}

Tween Tween::WithLoops(int passes, Loop loop) const {
    if (const auto state = Lock()) {
        // Any negative count means endless, and 0 still plays one pass.
        state->passes = passes < 0 ? Endless : std::max(passes, 1);
        state->loop = loop;
    }
    return *this;
}

Tween Tween::InRealTime() const {
    if (const auto state = Lock())
        state->isRealTime = true;
    return *this;
}

Tween Tween::OwnedBy(Lifetime owner) const {
    if (const auto state = Lock())
        state->owner = owner;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (const auto state = Lock())
        state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = Lock())
        state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto state = Lock();
    return state && !state->isPaused;
}

void Tween::Kill() const {
    if (const auto state = Lock())
        state->isOver = true;
}

void Tween::Complete() const {
    if (const auto state = Lock(); state && state->passes != Endless)
        state->Seek(state->Length());
}

void Tween::Rewind() const {
    if (const auto state = Lock()) {
        // Paused before seeking, because `Seek` may run `onUpdate`, and a `Play` called there must
        // last.
        state->isPaused = true;
        state->Seek(detail::TweenState::BeforeStart);
    }
}

void Tween::Play() const {
    if (const auto state = Lock())
        state->isPaused = false;
}

Task<> Tween::operator co_await() const {
    return WaitForEnd(*this);
}

Sequence Sequence::Append(const Tween& part) const {
    if (const auto state = Lock()) {
        // Kept before `Insert` extends the duration. After parts of 0.4 s and 0.3 s it is 0.4 s,
        // where `Join` starts the next one.
        state->lastAppendedAt = state->duration;
        Insert(state->duration, part);
    } else {
        part.Kill();
    }
    return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
    // A tween that does nothing fills the gap. A `Join` after it starts along with the interval.
    return Append(Tweens::Progress(Lifetime::Endless(), interval, nullptr));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(Tweens::Progress(Lifetime::Endless(), 0s, nullptr).OnComplete(std::move(callback)));
}

Sequence Sequence::Join(const Tween& part) const {
    const auto state = Lock();
    return Insert(state ? state->lastAppendedAt : 0s, part);
}

Sequence Sequence::Insert(Seconds at, const Tween& part) const {
    const auto state = Lock();
    const auto added = part.Lock();
    if (!state || !added) {
        // The part was meant for this sequence only, so it must not go on playing by itself.
        part.Kill();
        return *this;
    }
    // Checked before anything is changed, so a refused part leaves the sequence as it was.
    if (added->passes == Endless || added->isPart)
        throw std::invalid_argument("a part of a sequence must have an end, and belong to no other sequence");

    added->isPart = true;
    added->sequence = state;
    // Among equal starts the new part goes last, so playing forwards it writes after the earlier
    // ones.
    const auto place = std::ranges::upper_bound(state->parts, at, {}, &detail::TweenState::Part::start);
    state->parts.insert(place, {at, added});
    // The length is read only now, so a delay or loops given to the part later would not count. A
    // part of 0.5 s at 0.4 s makes the whole at least 0.9 s.
    state->duration = std::max(state->duration, at + added->Length());
    return *this;
}

} // namespace pindra::engine
