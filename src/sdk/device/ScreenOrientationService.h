/*
 * Declares the service that reports the screen's orientation and size, as an interface with events
 * and a component that raises them by comparing each frame with the one before.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

#include <string>

namespace pindra::sdk {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };
// Repeats the enumerators for Boost.Describe; a new one has to be added here too, or lookups by
// description won't find it.
BOOST_DESCRIBE_ENUM(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight)

namespace EnumNameUtility {

std::string GetName(ScreenOrientation orientation);

} // namespace EnumNameUtility

// Both events come after a frame's updates, the orientation first.
class IScreenOrientationService {
public:
    virtual ~IScreenOrientationService() = default;
    virtual ScreenOrientation CurrentOrientation() const = 0;

    Event<ScreenOrientation> OnOrientationChanged;
    Event<Vec2> OnScreenSizeChanged; // In pixels.
};

// The getters return the last stored reading and don't query the screen.
class ScreenOrientationService final : public Component, public IScreenOrientationService {
public:
    ScreenOrientation CurrentOrientation() const override { return _currentOrientation; }
    Vec2 ScreenSize() const { return _screenSize; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    // Placeholders until `OnCreate` takes the first reading, which raises no event.
    ScreenOrientation _currentOrientation = ScreenOrientation::Portrait;
    Vec2 _screenSize{0};
};

} // namespace pindra::sdk
