#pragma once

#include "engine/scene/Component.h"
#include "gameplay/core/PuzzleTypes.h"

namespace pindra::gameplay {

enum class VibrationType {
    None,
    Easy,
    Warning,
    LightImpact,
    Complete,
    ShortComplete,
    NormalImpact,
    FastImpact,
    LongSoftAttention,
    StrongMistake,
    Attention,
};
BOOST_DESCRIBE_ENUM(VibrationType, None, Easy, Warning, LightImpact, Complete, ShortComplete, NormalImpact, FastImpact,
                    LongSoftAttention, StrongMistake, Attention)

// What the board needs of the haptics service, which registers itself in the locator under this type too.
class IBoardHaptics {
public:
    virtual ~IBoardHaptics() = default;
    virtual void Play(VibrationType type) = 0;
};

// Turns the board's signals into vibrations.
class VibrationManager final : public Component {
public:
    struct Presets {
        VibrationType selection = VibrationType::None;
        VibrationType mistake = VibrationType::None;
        VibrationType glassShattering = VibrationType::None;
        VibrationType boxIsFull = VibrationType::None; // Felt when the lid shuts, not when the last screw lands.
    };

    explicit VibrationManager(const Presets& presets) : _presets(presets) {}

private:
    void OnEnable() override;
    void OnVibration(VibratonSignalType signal);
    bool TryInitService();
    std::optional<VibrationType> PresetFor(VibratonSignalType signal) const;

    Presets _presets;
    Ref<IBoardHaptics> _vibrationService;
};

} // namespace pindra::gameplay
