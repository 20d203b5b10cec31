/*
 * Works out how far the usable area lies from each screen edge, in whole pixels.
 */
#include "sdk/device/ScreenUtility.h"

#include "engine/core/Screen.h"

namespace pindra::sdk {

ScreenInsets DefaultScreenUtility::GetScreenInsets() const {
    const Rect safe = Screen::SafeArea();
    const glm::ivec2 bottomLeft(safe.min);
    // On a 1080 x 2400 screen whose area ends at (1080, 2300), this gives right 0 and top 100;
    // fractions are cut off.
    const glm::ivec2 topRight(Screen::Size() - safe.max);
    return {.top = topRight.y, .right = topRight.x, .bottom = bottomLeft.y, .left = bottomLeft.x};
}

ScreenInsets AndroidScreenUtility::GetScreenInsets() const {
    const ScreenInsets safeArea = DefaultScreenUtility::GetScreenInsets();
    const ScreenInsets native = services::INativePlatform::Get().WindowInsets();
    // Zero or less counts as no native inset, and that side alone falls back to the engine's.
    const auto side = [&](int ScreenInsets::* edge) { return native.*edge > 0 ? native.*edge : safeArea.*edge; };
    return {side(&ScreenInsets::top), side(&ScreenInsets::right), side(&ScreenInsets::bottom),
            side(&ScreenInsets::left)};
}

} // namespace pindra::sdk
