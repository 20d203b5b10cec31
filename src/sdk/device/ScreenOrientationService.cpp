/*
 * Polls the window's size at the end of each frame and raises an event when its orientation or its
 * size has changed since the last reading.
 */
#include "sdk/device/ScreenOrientationService.h"

#include "engine/core/Screen.h"
#include "sdk/utility/CSharpUtility.h"

#include <cmath>
#include <limits>

namespace pindra::sdk {

namespace {

// A window has no sensor, so its shape decides.
ScreenOrientation ReadOrientation() {
    // A square window counts as portrait, as the width has to be strictly larger.
    return Screen::Width() > Screen::Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

// Within a millionth of the larger one.
bool IsSameLength(float a, float b) {
    // For 1920 the tolerance is about 0.002, so a change of one pixel counts. The tiny floor keeps
    // it above zero, so two zero lengths still compare equal.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) < tolerance;
}

} // namespace

std::string EnumNameUtility::GetName(ScreenOrientation orientation) {
    return NameOf(orientation);
}

void ScreenOrientationService::OnCreate() {
    _currentOrientation = ReadOrientation();
    _screenSize = Screen::Size();
}

void ScreenOrientationService::OnLateFrame() {
    if (const ScreenOrientation orientation = ReadOrientation(); orientation != _currentOrientation) {
        // During this event `CurrentOrientation` still gives the previous value; the new one is
        // the argument.
        OnOrientationChanged.Raise(orientation);
        _currentOrientation = orientation;
    }
    if (const Vec2 size = Screen::Size();
        !IsSameLength(size.x, _screenSize.x) || !IsSameLength(size.y, _screenSize.y)) {
        // Stored first, so `ScreenSize` already matches the event's argument.
        _screenSize = size;
        OnScreenSizeChanged.Raise(_screenSize);
    }
}

} // namespace pindra::sdk
