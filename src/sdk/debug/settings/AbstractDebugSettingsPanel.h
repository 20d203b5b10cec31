#pragma once

#include "framework/debug/DebugSheet.h"
#include "sdk/debug/DebugControls.h"

#include <string>
#include <vector>

namespace pindra::sdk {

// A card that shows a section of the SDK's settings. Keys, tokens and secrets go through `AddSecret`, which tells only
// whether there is one.
class AbstractDebugSettingsPanel : public Component {
public:
    // Fills the card, once.
    virtual void Initialize() = 0;

protected:
    DebugSheet Sheet() const { return DebugSheet(Object()); }
    void Hide() const { Object().SetActive(false); }

    void AddHeading(std::string_view text) const;
    Label& AddValue(std::string_view caption, std::string_view value) const;
    void AddSecret(std::string_view caption, std::string_view secret) const;
    BoolData& AddSwitch(std::string_view caption, bool isOn) const { return BoolData::Add(Sheet(), caption, isOn); }
};

// Adds a card to a sheet.
using SettingsPanelTemplate = std::function<AbstractDebugSettingsPanel&(DebugSheet)>;

template <std::derived_from<AbstractDebugSettingsPanel> Panel>
SettingsPanelTemplate SettingsPanel(std::string title) {
    return [title = std::move(title)](DebugSheet sheet) -> AbstractDebugSettingsPanel& {
        return sheet.AddSection(title).Object().AddComponent<Panel>();
    };
}

// Fills the sheet on its object with cards, afresh each time it is shown.
class SettingsDebugInfo final : public Component {
public:
    explicit SettingsDebugInfo(std::vector<SettingsPanelTemplate> templates) : _templates(std::move(templates)) {}

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<SettingsPanelTemplate> _templates;
    std::vector<Ref<SceneObject>> _panels;
};

} // namespace pindra::sdk
