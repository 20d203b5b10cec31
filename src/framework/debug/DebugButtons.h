#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

namespace pindra::framework {

class CleanMemoryButton final : public Component {
public:
    void CleanMemory() { StartRoutine(CoCleanMemory()); }

private:
    Task<> CoCleanMemory();
};

// For trying out crash reports.
class ForceCrashButton final : public Component {
public:
    [[noreturn]] void OnClick();
};

// Takes a layout's own way into the debug panel out of sight: the launcher is the only one.
class DebugPanelButton final : public Component {
public:
    explicit DebugPanelButton(Ref<SceneObject> button) : _button(button) {}

    void ShowDebugPanel() {}

private:
    void OnStart() override { _button->SetActive(false); }

    Ref<SceneObject> _button;
};

} // namespace pindra::framework
