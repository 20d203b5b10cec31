#pragma once

#include "economy/haptics/SaveDataVibrations.h"
#include "economy/haptics/VibrationsConfig.h"
#include "framework/app/App.h"
#include "services/haptics/IHaptics.h"

namespace pindra::economy {

// Plays haptic feedback, by type for the board and by place for the interface, and owns the player's switch for it.
// It loads after the save service.
class VibrationsService final : public Component,
                                public IService,
                                public ILoadableAppService,
                                public IUnLoadableAppService,
                                public IHapticsPlayer,
                                public gameplay::IBoardHaptics {
public:
    VibrationsService(VibrationsConfig config, std::unique_ptr<services::IHaptics> device)
        : _config(std::move(config)), _device(std::move(device)) {}

    void Load() override;
    void UnLoad() override;

    // A request during the cooldown of its type is dropped.
    void Play(std::string_view placeId) override;
    void Play(gameplay::VibrationType type) override;

private:
    struct VibrationPreset {
        gameplay::VibrationType type;
        services::HapticPattern pattern;
        Seconds cooldown;

        // In game time.
        Seconds cooldownEnd{};
    };

    static std::vector<VibrationPreset> CreatePresets();
    void ServeSettingsSwitch();

    VibrationsConfig _config;
    std::unique_ptr<services::IHaptics> _device;
    std::vector<VibrationPreset> _presets;
    Ref<SaveModelVibrations> _model;
    LifetimeScope _whileLoaded;
};

} // namespace pindra::economy
