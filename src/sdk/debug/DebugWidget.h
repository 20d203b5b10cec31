#pragma once

#include "framework/debug/DebugLauncher.h"

namespace pindra::sdk {

// The floating button that opens the SDK's debug panel.
class DebugWidget final : public DebugLauncher {
public:
    DebugWidget(Template debugPanel, Vec2 defaultPosition)
        : DebugLauncher("Vossel.DebugWidgetPosition", defaultPosition), _debugPanel(std::move(debugPanel)) {}

private:
    void OnTapped() override { Object().Parent()->Instantiate("VosselDebugPanel", _debugPanel); }

    Template _debugPanel;
};

// Marks an object that only serves while a scene is being put together.
class DevelopmentBuild final : public Component {
    void OnStart() override { Object().Destroy(); }
};

} // namespace pindra::sdk
