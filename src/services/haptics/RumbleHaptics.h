#pragma once

#include "engine/async/Task.h"
#include "services/haptics/IHaptics.h"

namespace pindra::services {

// Stands in for a phone's motor with the rumble of a game controller, where there is one.
class RumbleHaptics final : public Trackable, public IHaptics {
public:
    void Play(const HapticPattern& pattern) override;

private:
    Task<> Render(HapticPattern pattern);

    TaskHandle _playing;
};

} // namespace pindra::services
