#include "engine/tween/TweenState.h"

#include "engine/core/Log.h"

#include <utility>

namespace pindra::engine::detail {
namespace {

// Frame times do not add up exactly; without this a tween of 18 frames could take 19.
constexpr Seconds Tolerance{1e-6};

} // namespace

bool TweenState::IsActive() const {
    if (isOver || !target.IsAlive() || !owner.IsAlive())
        return false;
    const auto whole = sequence.lock();
    return whole ? whole->IsActive() : !isPart;
}

Seconds TweenState::Length() const {
    return passes == Tween::Endless ? Seconds::max() : delay + duration * passes;
}

void TweenState::Seek(Seconds time) {
    const bool isAtEnd = time + Tolerance >= Length();
    if (isAtEnd)
        time = Length();
    if (!IsActive() || time == position)
        return;

    const bool isVisible = time >= delay || position >= delay;
    position = time;
    if (!isVisible)
        return;

    const bool hasThrown = !Log::Guard("a tween", [&] {
        ShowTime(time - delay);
        if (onUpdate && IsActive())
            onUpdate();

        // A callback may have killed, rewound or completed the tween by now.
        if (isAtEnd && IsActive() && position == time) {
            isOver = !isPart; // A part is needed again when its sequence loops.
            if (onComplete)
                onComplete();
        }
    });
    isOver |= hasThrown;
}

void TweenState::ShowTime(Seconds time) {
    if (time < 0s) {
        _shownPass = 0;
        ShowWithinPass(BeforeStart);
        return;
    }

    const bool isAtEnd = position == Length();
    const int pass = isAtEnd ? passes - 1 : duration > 0s ? static_cast<int>(time / duration) : 0;
    const Seconds intoPass = isAtEnd ? duration : time - duration * pass;
    const auto isBackwards = [&](int number) { return loop == Loop::Yoyo && number % 2 == 1; };

    // The parts of a sequence must see the end of a pass, and be wound back for the next.
    if (pass > _shownPass && !parts.empty()) {
        if (!isBackwards(_shownPass))
            ShowWithinPass(duration);
        if (!isBackwards(pass))
            ShowWithinPass(BeforeStart);
    }
    _shownPass = pass;
    ShowWithinPass(isBackwards(pass) ? duration - intoPass : intoPass);
}

void TweenState::ShowWithinPass(Seconds time) {
    const bool isForwards = time >= std::exchange(_shownWithinPass, time);
    if (show)
        show(Eased(ease, duration > 0s ? static_cast<float>(time / duration) : time >= 0s));

    // Where parts share a target, the one nearest to `time` must write last.
    for (std::size_t i = 0; i < parts.size() && _shownWithinPass == time; ++i) {
        const Part& part = parts[isForwards ? i : parts.size() - 1 - i];
        part.tween->Seek(time - part.start);
    }
}

} // namespace pindra::engine::detail
