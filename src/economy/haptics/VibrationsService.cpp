/*
 * Plays vibrations by place or by type, subject to the configuration, the player's switch and a
 * cooldown for each type. A place leads to a type through the configuration, and the type to a
 * pattern through the presets; a miss at either step plays nothing. `Load` fills the presets and
 * fetches the save model before it registers the service, because `Play` needs both. The same
 * object answers the settings about the vibration switch and stores its changes.
 */
#include "economy/haptics/VibrationsService.h"

#include "economy/haptics/CustomHapticPresets.h"
#include "economy/settings/SettingsMessages.h"
#include "engine/core/Time.h"
#include "framework/messages/MessageManager.h"
#include "framework/saves/SaveLoadService.h"

namespace pindra::economy {

using gameplay::VibrationType;

std::vector<VibrationsService::VibrationPreset> VibrationsService::CreatePresets() {
    using Kind = HapticPatternKind;
    using CustomHapticPresets::GetPresetByType;
    // Cooldowns belong to the type, not to the pattern: `Complete` and `ShortComplete` share one
    // pattern, yet wait 200 and 10 ms, and neither holds the other back.
    return {
        {VibrationType::Easy, GetPresetByType(Kind::Selection), 80ms},
        {VibrationType::Warning, GetPresetByType(Kind::Warning), 80ms},
        {VibrationType::LightImpact, GetPresetByType(Kind::LightImpact), 0ms},
        {VibrationType::Complete, GetPresetByType(Kind::Success), 200ms},
        {VibrationType::ShortComplete, GetPresetByType(Kind::Success), 10ms},
        {VibrationType::NormalImpact, GetPresetByType(Kind::MediumImpact), 100ms},
        {VibrationType::FastImpact, GetPresetByType(Kind::Failure), 100ms},
        {VibrationType::LongSoftAttention, GetPresetByType(Kind::SoftImpact), 80ms},
        {VibrationType::StrongMistake, GetPresetByType(Kind::HeavyImpact), 100ms},
        {VibrationType::Attention, GetPresetByType(Kind::RigidImpact), 100ms},
    };
}

void VibrationsService::Load() {
    _presets = CreatePresets();
    _model = ResolveService<SaveLoadService>().GetSaveModel<SaveModelVibrations>();
    ServeSettingsSwitch();
    RegisterService<VibrationsService>(this);
    RegisterService<IHapticsPlayer>(this);
    RegisterService<gameplay::IBoardHaptics>(this);
}

void VibrationsService::UnLoad() {
    // The message handlers end first, so that none runs once the service is unregistered.
    _whileLoaded.Reset();
    UnRegisterService<VibrationsService>();
    UnRegisterService<IHapticsPlayer>();
    UnRegisterService<gameplay::IBoardHaptics>();
}

void VibrationsService::ServeSettingsSwitch() {
    RegisterHandler<MessageRequestSettingsToggleValue>(_whileLoaded, [this](const auto& request) {
        // The message serves every toggle, so requests for the others are left unanswered here.
        if (request.toggleType == SettingsToggleType::Vibro)
            DispatchMessage(
                MessageResponseSettingsToggleValue{request.toggleType, _model->Data().VibrationsIsOn.Value()});
    });
    RegisterHandler<MessageSettingsToggleValueUpdated>(_whileLoaded, [this](const auto& update) {
        if (update.toggleType != SettingsToggleType::Vibro)
            return;
        _model->Data().VibrationsIsOn.SetValue(update.isOn);
        // Played after the value is stored, so that `Play` already goes by the new setting.
        Play(VibrationPlaceId::ToggleVibration);
    });
}

void VibrationsService::Play(std::string_view placeId) {
    const auto place = std::ranges::find(_config.VibrationByPlaceList, placeId, &VibrationTypeByPlaceId::PlaceId);
    if (place != _config.VibrationByPlaceList.end() && !place->IsDisabled)
        Play(place->VibrationType);
}

void VibrationsService::Play(VibrationType type) {
    if (_config.IsDisableAllVibrations || !_model->Data().VibrationsIsOn.Value())
        return;
    const auto preset = std::ranges::find(_presets, type, &VibrationPreset::type);
    // A call during the cooldown is dropped, not queued, and does not lengthen the wait. With 80
    // ms, calls at 0, 50 and 90 ms play the first and the third.
    if (preset == _presets.end() || Time::Now() < preset->cooldownEnd)
        return;
    // A cooldown of 0 ends at once, so `LightImpact` can play on every call.
    preset->cooldownEnd = Time::Now() + preset->cooldown;
    _device->Play(preset->pattern);
}

} // namespace pindra::economy
