/*
 * Declares the analytics cards, each a component without constructor arguments, so that
 * `SettingsPanel` can add it to a section and `SettingsDebugInfo` can then fill it through
 * `Initialize`.
 */
#pragma once

#include "sdk/debug/settings/AbstractDebugSettingsPanel.h"

namespace pindra::sdk {

class AnalyticsSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

// Its object is deactivated, title included, when Firebase is off.
class FirebaseSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

class AppsFlyerSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

class AppMetricaSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

class FacebookSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

class GameAnalyticsSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

// Hidden like the Firebase card, but by the flag in the analytics settings.
class TelvioSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

} // namespace pindra::sdk
