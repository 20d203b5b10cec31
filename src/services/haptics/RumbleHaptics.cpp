#include "services/haptics/RumbleHaptics.h"

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/host/Platform.h"

namespace pindra::services {

void RumbleHaptics::Play(const HapticPattern& pattern) {
    _playing.Stop();
    _playing = Render(pattern).Start();
}

// A controller holds one strength for a time, so each stretch of the envelope becomes its mean.
Task<> RumbleHaptics::Render(HapticPattern pattern) {
    const Seconds start = Time::RealNow();
    for (std::size_t i = 1; i < pattern.times.size(); ++i) {
        const Seconds remaining = start + Seconds(pattern.times[i]) - Time::RealNow();
        if (remaining <= 0s)
            continue;
        Platform::Rumble((pattern.amplitudes.at(i - 1) + pattern.amplitudes.at(i)) / 2, remaining);
        co_await RealDelay(remaining);
    }
}

} // namespace pindra::services
