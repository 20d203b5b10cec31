/*
 * Sorts each frame's real time into touched, untouched or outside the game, and raises a packed
 * beat once the first two together reach the interval. Enabling the component or raising a beat
 * starts a fresh set of figures.
 */
#include "sdk/analytics/heartbeat/HeartbeatsCounter.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

void HeartbeatsCounter::ResetStats() {
    _stats = {.startTime = WallClock::Now()};
}

void HeartbeatsCounter::OnFrame() {
    // The exchange stands first so that it runs on every frame and clears the pause flag even when
    // the app is out of focus.
    if (std::exchange(_wasPaused, false) || !Application::IsFocused()) {
        _stats.nonGameTime += Time::RealDelta();
        return;
    }

    CountTouch();
    if (_stats.touchTime + _stats.nonTouchTime >= _interval) {
        // Packing comes before the reset, which wipes the figures.
        HeartbeatData data = Pack();
        ResetStats();
        OnHeartbeatReady.Raise(std::move(data));
    }
}

// Movement is divided by the screen size per axis, so a swipe across half the width adds 0.5 on
// any display.
void HeartbeatsCounter::CountTouch() {
    const TouchPhase phase = Input::Phase();
    (phase == TouchPhase::None ? _stats.nonTouchTime : _stats.touchTime) += Time::RealDelta();
    if (phase == TouchPhase::Began)
        ++_stats.touchCount;
    else if (phase == TouchPhase::Moved)
        _stats.movedDistance += glm::length(Input::PointerDelta() / Screen::Size());
}

HeartbeatData HeartbeatsCounter::Pack() const {
    const auto inTenths = [](Seconds time) { return CSharpUtility::RoundToDecimal(time.count(), 1); };
    // The player may have set the clock back meanwhile.
    const Seconds allTime = std::max<Seconds>(WallClock::Now() - _stats.startTime, 0s);
    return {.distance = CSharpUtility::RoundToDecimal(_stats.movedDistance, 2),
            .touchTime = inTenths(_stats.touchTime),
            .nonTouchTime = inTenths(_stats.nonTouchTime),
            .touchCount = _stats.touchCount,
            .nonGameTime = inTenths(_stats.nonGameTime),
            .allTime = inTenths(allTime)};
}

} // namespace pindra::sdk
