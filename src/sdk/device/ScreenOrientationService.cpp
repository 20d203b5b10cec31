#include "sdk/device/ScreenOrientationService.h"

#include "engine/core/Screen.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

namespace {

// A window has no sensor, so its shape decides.
ScreenOrientation ReadOrientation() {
    return Screen::Width() > Screen::Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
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
        OnOrientationChanged.Raise(orientation);
        _currentOrientation = orientation;
    }
    if (Screen::Size() != _screenSize) {
        _screenSize = Screen::Size();
        OnScreenSizeChanged.Raise(_screenSize);
    }
}

} // namespace pindra::sdk
