#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/storage/Preferences.h"
#include "services/platform/INativePlatform.h"

#include <cstdlib>

namespace pindra::services {

namespace {

// Takes the window for the screen of a common phone, and its focus for the foreground.
class NativePlatformStandIn final : public INativePlatform {
public:
    NativePlatformStandIn() {
        Application::FocusChanged().Subscribe(
            *this, [this](bool hasFocus) { (hasFocus ? OnForeground : OnBackground).Raise(); });
    }

    std::string GetPreferenceString(std::string_view key) const override { return Preferences::GetString(key); }
    int GetPreferenceInt(std::string_view key, int fallback) const override {
        return Preferences::GetInt(key, fallback);
    }
    ScreenInsets WindowInsets() override { return {}; }

    float ScreenDpi() const override {
        constexpr float shortSideInches = 2.25f;
        return static_cast<float>(std::min(Screen::Width(), Screen::Height())) / shortSideInches;
    }

    void RaiseUncaughtException(std::string_view message) override {
        Log::Write(LogType::Exception, message);
        std::abort();
    }
};

} // namespace

std::string ScreenInsets::ToString() const {
    return fmt::format("Top: {}, Right: {}, Bottom: {}, Left: {}", top, right, bottom, left);
}

std::unique_ptr<INativePlatform> INativePlatform::CreateStandIn() {
    return std::make_unique<NativePlatformStandIn>();
}

} // namespace pindra::services
