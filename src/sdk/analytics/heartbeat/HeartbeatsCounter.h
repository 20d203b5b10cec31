#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "sdk/analytics/heartbeat/IHeartbeatService.h"

namespace pindra::sdk {

// Watches the finger and the focus. It beats after each `interval` of real time in the app; time spent outside does
// not bring a beat nearer, and is reported by the next one.
class HeartbeatsCounter final : public Component {
public:
    explicit HeartbeatsCounter(Seconds interval) : _interval(interval) {}

    // Only the touches and the times are filled in.
    Event<HeartbeatData> OnHeartbeatReady;

private:
    struct Stats {
        DateTime startTime;
        Seconds touchTime{};
        Seconds nonTouchTime{};
        Seconds nonGameTime{};
        int touchCount = 0;
        float movedDistance = 0;
    };

    void OnEnable() override { ResetStats(); }
    void OnPause(bool isPaused) override { _wasPaused |= isPaused; }
    void OnFrame() override;

    void ResetStats();
    void CountTouch();
    HeartbeatData Pack() const;

    const Seconds _interval;
    Stats _stats;

    // On a phone no frame runs during a pause, and the first one after it spans all of it.
    bool _wasPaused = false;
};

} // namespace pindra::sdk
