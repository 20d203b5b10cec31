#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace pindra::engine::detail {

// A tween or a sequence as a function of time. `Seek` is all there is to playing, completing, looping and rewinding.
struct TweenState {
    struct Part {
        Seconds start;
        std::shared_ptr<TweenState> tween;
    };

    // Any time before the start will do; at 0 a tween already shows its first value.
    static constexpr Seconds BeforeStart{-1};

    bool IsActive() const;
    Seconds Length() const;

    // `time` counts from the start of the delay. What a callback throws is logged and ends the tween.
    void Seek(Seconds time);

    Lifetime target;
    Lifetime owner = Lifetime::Endless();
    std::function<void(float)> show;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    Seconds duration{};
    Seconds delay{};
    Ease ease = Ease::OutQuad;
    int passes = 1;
    Loop loop = Loop::Restart;
    bool isRealTime = false;

    std::vector<Part> parts;
    Seconds lastAppendedAt{};
    bool isPart = false;
    std::weak_ptr<const TweenState> sequence;

    Seconds position = BeforeStart;
    bool isPaused = false;
    bool isOver = false;

private:
    void ShowTime(Seconds time);
    void ShowWithinPass(Seconds time);

    Seconds _shownWithinPass = BeforeStart;
    int _shownPass = 0;
};

} // namespace pindra::engine::detail
