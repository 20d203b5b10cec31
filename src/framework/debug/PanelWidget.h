#pragma once

#include "framework/debug/DebugLauncher.h"
#include "framework/debug/DebugOverlay.h"

#include <vector>

namespace pindra::framework {

// The kinds of launcher.
enum class WidgetType { Base, FpsOnly };

class IPanelWidget {
public:
    virtual ~IPanelWidget() = default;
    virtual WidgetType Type() const = 0;
};

class IToggleWidget {
public:
    virtual ~IToggleWidget() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual WidgetType Type() const = 0;
};

// The launcher of the debug overlay.
class PanelWidget final : public DebugLauncher, public IPanelWidget {
public:
    PanelWidget(WidgetType widgetType, Vec2 defaultPosition, int tab = DebugOverlay::GameTab)
        : DebugLauncher("DebugWidgetPosition", defaultPosition), _widgetType(widgetType), _tab(tab) {}

    // Null when none shows.
    static PanelWidget* Find();

    WidgetType Type() const override { return _widgetType; }

private:
    void OnTapped() override;

    WidgetType _widgetType;
    int _tab;
};

// Beside a toggle: creates and removes the launcher of one kind.
class EnableDebugPanelWidget final : public Component, public IToggleWidget {
public:
    EnableDebugPanelWidget(WidgetType widgetType, Template panel, Ref<SceneObject> parent)
        : _widgetType(widgetType), _panel(std::move(panel)), _parent(parent) {}

    void Show() override;
    void Hide() override;
    WidgetType Type() const override { return _widgetType; }

private:
    void OnEnable() override;

    WidgetType _widgetType;
    Template _panel;
    Ref<SceneObject> _parent;
    Ref<SceneObject> _widget;
};

// Each toggle carries an `IToggleWidget`. The one that was tapped last is on, so there is always a way back in.
class SelectWidgetByToggleGroup final : public Component {
public:
    explicit SelectWidgetByToggleGroup(std::vector<Ref<Toggle>> toggles) : _toggles(std::move(toggles)) {}

private:
    void OnStart() override;
    void Select(Ref<Toggle> chosen);

    std::vector<Ref<Toggle>> _toggles;
};

} // namespace pindra::framework
