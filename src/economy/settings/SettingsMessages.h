#pragma once

namespace pindra::economy {

// A switch of the settings popup asks for its value and reports a flip; whoever owns the setting answers and stores.

enum class SettingsToggleType { None, Sound, Vibro };

struct MessageRequestSettingsToggleValue {
    SettingsToggleType toggleType = SettingsToggleType::None;
};

struct MessageResponseSettingsToggleValue {
    SettingsToggleType toggleType = SettingsToggleType::None;
    bool isOn = false;
};

struct MessageSettingsToggleValueUpdated {
    SettingsToggleType toggleType = SettingsToggleType::None;
    bool isOn = false;
};

} // namespace pindra::economy
