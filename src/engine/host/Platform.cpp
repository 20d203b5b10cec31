/*
 * Checks what the game asks for and raises it as events, whose subscribers do the work.
 */
#include "engine/host/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/RunLocal.h"

namespace pindra::engine::Platform {
namespace {

RunLocal<Event<const std::string&>> linkRequested;
RunLocal<Event<float, Seconds>> rumbleRequested;

} // namespace

void OpenLink(const std::string& url) {
    // The comparison heeds case and needs the whole prefix, so a bare host name is refused too.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not opening \"{}\": it is no web or mail link.", url);
        return;
    }
    Log::Info("Opening {}", url);
    linkRequested->Raise(url);
}

void Rumble(float strength, Seconds duration) {
    // The window host casts both values to unsigned integers, which negative ones would not fit.
    rumbleRequested->Raise(Clamp01(strength), std::max(duration, Seconds(0)));
}

Event<const std::string&>& LinkRequested() {
    return *linkRequested;
}

Event<float, Seconds>& RumbleRequested() {
    return *rumbleRequested;
}

} // namespace pindra::engine::Platform
