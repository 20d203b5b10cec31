/*
 * Creates, finds and removes the launchers of the debug overlay. At the start the toggle group
 * turns on the toggles whose kind of launcher is present; after that a change of any toggle shows
 * its launcher and hides those of the others.
 */
#include "framework/debug/PanelWidget.h"

#include "engine/scene/Scenes.h"

namespace pindra::framework {

namespace {

IToggleWidget& WidgetOf(const Toggle& toggle) {
    return toggle.Object().RequireComponent<IToggleWidget>();
}

} // namespace

PanelWidget* PanelWidget::Find() {
    return Scenes::All().GetComponentInChildren<PanelWidget>();
}

void PanelWidget::OnTapped() {
    if (const auto overlay = DebugOverlay::Instance())
        overlay->Open(_tab);
}

void EnableDebugPanelWidget::OnEnable() {
    // Adopts a launcher of the same kind that is already there, so that `Show` does not create a
    // second one and `Hide` can remove it.
    if (const PanelWidget* const launcher = PanelWidget::Find(); launcher && launcher->Type() == _widgetType)
        _widget = launcher->Object();
}

void EnableDebugPanelWidget::Show() {
    if (_panel && !_widget)
        _widget = _parent->Instantiate("DebugLauncher", _panel);
}

void EnableDebugPanelWidget::Hide() {
    // The field is cleared first, so a second `Hide` does nothing and a later `Show` creates a new
    // launcher.
    if (const auto widget = std::exchange(_widget, nullptr))
        widget->Destroy();
}

void SelectWidgetByToggleGroup::OnStart() {
    const auto launchers = Scenes::All().GetComponentsInChildren<IPanelWidget>();
    for (const Ref<Toggle>& toggle : _toggles) {
        if (std::ranges::count(launchers, WidgetOf(*toggle).Type(), &IPanelWidget::Type) > 0)
            toggle->SetOn(true);
        // Subscribed after `SetOn`, so the initial state does not run `Select`. The new value is
        // ignored: tapping the toggle that is on turns it on again.
        toggle->ValueChanged.Subscribe(*this, [this, toggle](bool) { Select(toggle); });
    }
}

void SelectWidgetByToggleGroup::Select(Ref<Toggle> chosen) {
    for (const Ref<Toggle>& toggle : _toggles) {
        // Without notification, as a raised event would enter `Select` again from within.
        toggle->SetOnWithoutNotify(toggle == chosen);
        if (toggle == chosen)
            WidgetOf(*toggle).Show();
        else
            WidgetOf(*toggle).Hide();
    }
}

} // namespace pindra::framework
