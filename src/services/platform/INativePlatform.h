#pragma once

#include "engine/core/Event.h"
#include "services/OutsideService.h"

#include <string>
#include <string_view>

namespace pindra::services {

// Pixels from the screen's edges.
struct ScreenInsets {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;

    std::string ToString() const;
    bool operator==(const ScreenInsets&) const = default;
};

// What the app's native layer does for the SDK.
class INativePlatform : public OutsideService<INativePlatform> {
public:
    static std::unique_ptr<INativePlatform> CreateStandIn();

    // The system's own preferences, where other SDKs leave their values.
    virtual std::string GetPreferenceString(std::string_view key) const = 0;
    virtual int GetPreferenceInt(std::string_view key, int fallback) const = 0;

    // Measured anew. A side is 0 when the system tells nothing of it.
    virtual ScreenInsets WindowInsets() = 0;
    virtual float ScreenDpi() const = 0;

    // Ends the process as an uncaught exception on the main thread would.
    virtual void RaiseUncaughtException(std::string_view message) = 0;

    Event<> OnForeground;
    Event<> OnBackground;
};

} // namespace pindra::services
