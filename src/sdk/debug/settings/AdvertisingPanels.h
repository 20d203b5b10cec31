#pragma once

#include "sdk/debug/settings/AbstractDebugSettingsPanel.h"

namespace pindra::sdk {

class AdvertisingSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

class AppLovinSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

class AmazonSettingsPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

// An adapter's version may be that of the Android one and that of the iOS one, each in two parts, joined by "_".
std::string_view TargetSpecificVersion(std::string_view version);

} // namespace pindra::sdk
