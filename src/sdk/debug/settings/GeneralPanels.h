#pragma once

#include "sdk/debug/settings/AbstractDebugSettingsPanel.h"

namespace pindra::sdk {

class IConsentManager;

// Its button overrides the log level with the next one.
class LoggingSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;

private:
    void OverrideWithNextLevel();
    void Refresh();

    Ref<Label> _logLevelText;
};

class IapSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

class PrivacyPolicyDebugPanel final : public AbstractDebugSettingsPanel {
public:
    void Initialize() override;
};

class ConsentManagerDebugPanel final : public Component {
public:
    struct Parts {
        Ref<BoolData> isUserConsentMutable;
        Ref<BoolData> isConsentFormAvailable;
        Ref<Label> pluginVersionText;
    };

    explicit ConsentManagerDebugPanel(const Parts& parts) : _parts(parts) {}

private:
    void OnEnable() override;
    void OnFrame() override;
    bool IsConsentFormAvailable() const;

    Parts _parts;
    Ref<IConsentManager> _consentManager;
};

// Tracking transparency has no status to show on this platform.
class AttStatusComponent final : public Component {};

} // namespace pindra::sdk
