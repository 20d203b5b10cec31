/*
 * Supplies the rows that settings cards are built from, and creates the cards when their sheet is
 * enabled and destroys them when it is disabled.
 */
#include "sdk/debug/settings/AbstractDebugSettingsPanel.h"

namespace pindra::sdk {

void AbstractDebugSettingsPanel::AddHeading(std::string_view text) const {
    Sheet().AddText(text).SetTextColor(DebugLook::Heading);
}

Label& AbstractDebugSettingsPanel::AddValue(std::string_view caption, std::string_view value) const {
    // The label is returned so that a caller can colour it or change its text later.
    return Sheet().AddTextRow(caption).AddText(value.empty() ? "-" : value);
}

void AbstractDebugSettingsPanel::AddSecret(std::string_view caption, std::string_view secret) const {
    AddValue(caption, secret.empty() ? "not set" : "set")
        .SetTextColor(secret.empty() ? DebugLook::Warning : DebugLook::Success);
}

void SettingsDebugInfo::OnEnable() {
    for (const SettingsPanelTemplate& addPanel : _templates) {
        AbstractDebugSettingsPanel& panel = addPanel(DebugSheet(Object()));
        // Recorded before the card is filled, so that `OnDisable` finds it even if filling it
        // fails.
        _panels.emplace_back(panel.Object());
        panel.Initialize();
    }
}

void SettingsDebugInfo::OnDisable() {
    // The list is emptied first, so the next `OnEnable` starts without old cards; those already
    // gone are skipped.
    for (const Ref<SceneObject>& panel : std::exchange(_panels, {})) {
        if (panel)
            panel->Destroy();
    }
}

} // namespace pindra::sdk
