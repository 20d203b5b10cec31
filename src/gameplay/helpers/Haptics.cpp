/*
 * Plays a preset on the haptics service for each board signal that has one. The service is looked
 * up at the first signal and again at later ones until it is found; signals that come before that
 * are dropped, not queued.
 */
#include "gameplay/helpers/Haptics.h"

#include "engine/core/Log.h"
#include "framework/locator/ServiceLocator.h"
#include "gameplay/core/GameEvent.h"

namespace pindra::gameplay {

void VibrationManager::OnEnable() {
    GameEvent::SignalForVibration->Subscribe(WhileEnabled(), [this](VibratonSignalType type) { OnVibration(type); });
}

void VibrationManager::OnVibration(VibratonSignalType signal) {
    if (!_vibrationService && !TryInitService())
        return;

    // The signal comes from the middle of a move, which must go on whatever the motor does.
    try {
        // A signal without a preset is skipped, while a preset left at None is still passed to the
        // service.
        if (const auto preset = PresetFor(signal))
            _vibrationService->Play(*preset);
    } catch (const std::exception& error) {
        Log::Info("A vibration failed: {}", error.what());
    }
}

bool VibrationManager::TryInitService() {
    _vibrationService = FindService<IBoardHaptics>();
    if (!_vibrationService)
        Log::Info("No haptics service is registered yet.");
    // The found reference stays in the field, so OnVibration() looks again only while it is empty.
    return static_cast<bool>(_vibrationService);
}

std::optional<VibrationType> VibrationManager::PresetFor(VibratonSignalType signal) const {
    switch (signal) {
    case VibratonSignalType::ScrewSelectionSuccsses:
        return _presets.selection;
    case VibratonSignalType::ScrewSelectionMistake:
        return _presets.mistake;
    case VibratonSignalType::PlateFracture:
        return _presets.glassShattering;
    case VibratonSignalType::BoxIsClosed:
        return _presets.boxIsFull;
    case VibratonSignalType::BoxIsFull:
        // Silent, because the boxIsFull preset is played for BoxIsClosed above.
        break;
    }
    return std::nullopt;
}

} // namespace pindra::gameplay
