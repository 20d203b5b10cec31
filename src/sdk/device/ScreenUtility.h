/*
 * Offers the screen's scale and insets through `ScreenUtility`, which owns one platform
 * implementation and forwards to it. The Android and iOS classes derive from the default one and
 * each replace a single answer.
 */
#pragma once

#include "services/platform/INativePlatform.h"

#include <functional>
#include <memory>

namespace pindra::sdk {

using services::ScreenInsets;

class IPlatformScreenUtility {
public:
    virtual ~IPlatformScreenUtility() = default;
    virtual int GetScreenScale() const = 0;
    virtual ScreenInsets GetScreenInsets() const = 0;
};

// Knows only the engine's safe area.
class DefaultScreenUtility : public IPlatformScreenUtility {
public:
    // Android inherits this too, so its scale is 1 as well.
    int GetScreenScale() const override { return 1; }
    ScreenInsets GetScreenInsets() const override;
};

// Prefers the native layer's inset on each side for which it has one.
class AndroidScreenUtility final : public DefaultScreenUtility {
public:
    ScreenInsets GetScreenInsets() const override;
};

// Replaces only the scale; the insets stay those of the engine's area.
class IosScreenUtility final : public DefaultScreenUtility {
public:
    // The function must not be empty, and it is called afresh for each request.
    explicit IosScreenUtility(std::function<int()> getScreenScaleFactor)
        : _getScreenScaleFactor(std::move(getScreenScaleFactor)) {}

    int GetScreenScale() const override { return _getScreenScaleFactor(); }

private:
    std::function<int()> _getScreenScaleFactor;
};

class ScreenUtility {
public:
    // Takes ownership of the implementation, which must not be null, and uses the Android one by
    // default.
    explicit ScreenUtility(std::unique_ptr<IPlatformScreenUtility> platform = std::make_unique<AndroidScreenUtility>())
        : _platformScreenUtility(std::move(platform)) {}

    int GetScreenScale() const { return _platformScreenUtility->GetScreenScale(); }
    ScreenInsets GetScreenInsets() const { return _platformScreenUtility->GetScreenInsets(); }

private:
    std::unique_ptr<IPlatformScreenUtility> _platformScreenUtility;
};

} // namespace pindra::sdk
