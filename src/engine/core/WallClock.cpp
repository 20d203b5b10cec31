/*
 * Gives the system's time or, once a virtual start is set, one that advances with the run's real
 * time, so it stands still within a frame.
 */
#include "engine/core/WallClock.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

namespace pindra::engine::WallClock {
namespace {

struct State {
    std::optional<DateTime> virtualStart;
    Seconds offset{};
};

RunLocal<State> state;

} // namespace

DateTime Now() {
    if (state->virtualStart)
        return *state->virtualStart + state->offset + Time::RealNow();
    return DateTime::UnixEpoch() + std::chrono::system_clock::now().time_since_epoch() + state->offset;
}

void Move(Seconds offset) {
    state->offset += offset;
}

// Replaces the whole state, so earlier moves are forgotten. Subtracting the real time so far makes
// `Now` give exactly `now` at this moment.
void StartVirtual(DateTime now) {
    *state = {now - Time::RealNow()};
}

} // namespace pindra::engine::WallClock
