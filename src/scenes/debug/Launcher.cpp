/*
 * Builds the small debug panel from lines of text, each bound to the component that keeps it up to
 * date. The full kind shows frame rate, memory and counts of warnings and errors; the other stops
 * after the frame rate.
 */
#include "scenes/debug/Launcher.h"

#include "framework/debug/DebugLabels.h"

namespace pindra::scenes {

namespace {

constexpr float Width = 150;
constexpr float LineHeight = 36;
constexpr float Padding = 12;

// From the top left: beside the toolbox, where it covers no screw.
constexpr Vec2 DefaultPosition{Width / 2 + 6, -260};

// Lines count from the top; `from` and `to` are shares of the width.
Label& AddLine(SceneObject& launcher, int line, std::string_view text, Color color, float from = 0, float to = 1) {
    const Placement placement{{from, 1}, {to, 1}, Anchor::Top, {0, -Padding - line * LineHeight}, {0, LineHeight}};
    return RectTransform::CreateChild(launcher, "Line", placement)
        .Object()
        .AddComponent<Label>(text, TextStyle{.size = 28, .color = color, .minFitScale = 0.5f});
}

} // namespace

void BuildLauncher(SceneObject& launcher, WidgetType type) {
    // Three lines make the panel 3 * 36 + 2 * 12 = 132 tall, and one line makes it 60. The pivot
    // is the centre, so the default x of 81 leaves a gap of 6 at the left.
    const float lines = type == WidgetType::Base ? 3 : 1;
    RectTransform::Add(
        launcher, Placement::At(Anchor::TopLeft, {Width, lines * LineHeight + 2 * Padding}).WithPivot(Anchor::Centre));
    DebugLook::AddPlate(launcher, DebugLook::Backdrop.WithAlpha(0.75f));
    launcher.AddComponent<PanelWidget>(type, DefaultPosition);
    launcher.AddComponent<FPSCounter>(FPSCounter::Options{.counter = AddLine(launcher, 0, {}, DebugLook::Ink)});
    if (type == WidgetType::FpsOnly)
        return;

    launcher.AddComponent<UsedMemory>(AddLine(launcher, 1, {}, DebugLook::Heading));
    // Warnings and errors share the third line, on either side of its middle.
    Label& warnings = AddLine(launcher, 2, "0", DebugLook::Warning, 0.1f, 0.5f);
    Label& errors = AddLine(launcher, 2, "0", DebugLook::Error, 0.5f, 0.9f);
    launcher.AddComponent<LogNotification>(warnings, errors);
}

} // namespace pindra::scenes
