/*
 * Builds each debug control as a scene object beneath the sheet's own object and leaves its
 * position to the layout there. Most controls begin in `AddCell`, which looks for the mark left by
 * `CreateRow` to tell whether the cell shares a row's width. Dimming, scrolling and number entry
 * are components and subscriptions on the new objects, so a sheet itself holds nothing but a
 * pointer.
 */
#include "framework/debug/DebugSheet.h"

#include "engine/core/ParseNumber.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

#include <fmt/format.h>

namespace pindra::framework {

using namespace DebugLook;

namespace {

constexpr float TextHeight = 52;
constexpr float IconSize = 64;
constexpr float DisabledAlpha = 0.35f;

// Only in a row do the cells give up their own length.
class RowMark final : public Component {};

SceneObject& AddChild(SceneObject& parent, std::string name, const Placement& placement) {
    return RectTransform::CreateChild(parent, std::move(name), placement).Object();
}

// The caption fills the control but for its insets; a larger `leftInset` makes room for something
// in front of the text. Rich text is off, so a caption that contains tags shows them as typed.
Label& AddCaption(SceneObject& control, std::string_view text, TextAlign align, float leftInset = Gap) {
    TextStyle style = Text;
    style.align = align;
    style.isRichText = false;
    return AddChild(control, "Caption", Placement::Fill({leftInset, 0, Gap, 0})).AddComponent<Label>(text, style);
}

} // namespace

Image& DebugLook::AddPlate(SceneObject& object, Color color) {
    Image& plate = object.AddComponent<Image>(Sprite("ui/rounded"), color);
    plate.SetBorderScale(0.35f);
    plate.SetRaycastTarget(true);
    return plate;
}

DebugSheet DebugSheet::CreateColumn(SceneObject& parent, const Placement& placement, float padding) {
    SceneObject& column = AddChild(parent, "Column", placement);
    column.AddComponent<LineLayout>(
        Axis::Vertical,
        LineOptions{.spacing = Gap, .padding = Insets::All(padding), .fit = Fit::Height, .stretchesChildren = true});
    return DebugSheet(column);
}

// The mark has to be there before the first cell is added, because `AddCell` looks for it each
// time. A sheet wrapped around another horizontal layout has no mark, and its cells get no share
// of the width.
DebugSheet DebugSheet::CreateRow(SceneObject& parent, const Placement& placement) {
    SceneObject& row = AddChild(parent, "Row", placement);
    row.AddComponent<RowMark>();
    row.AddComponent<LineLayout>(Axis::Horizontal, LineOptions{.spacing = Gap, .stretchesChildren = true});
    return DebugSheet(row);
}

// The viewport clips and takes the touches, while the column inside starts with no height and
// grows downwards with its content. The returned sheet is the column, so the whole page is its
// parent; `DebugWindow::AddTab` depends on that.
DebugSheet DebugSheet::CreatePage(SceneObject& parent, const Placement& placement) {
    SceneObject& viewport = AddChild(parent, "Page", placement);
    viewport.AddComponent<ClipRect>();
    viewport.AddComponent<RaycastArea>();
    const DebugSheet column = CreateColumn(viewport, Placement::TopBand(0), Gap);
    viewport.AddComponent<ScrollView>(
        ScrollView::Options{.content = column.Object().RequireComponent<RectTransform>()});
    return column;
}

DebugSheet DebugSheet::AddSection(std::string_view title) const {
    // The zero size is only a start: this column stretches the section's width, and the section's
    // own layout fits its height to the content.
    const DebugSheet section = CreateColumn(Object(), Placement::Centred(Vec2(0)), 1.5f * Gap);
    section.Object().SetName(std::string(title));
    AddPlate(section.Object(), Card);
    section.AddText(title).SetTextColor(Heading);
    return section;
}

DebugSheet DebugSheet::AddColumn() const {
    return CreateColumn(Object(), Placement::Centred(Vec2(0)));
}

DebugSheet DebugSheet::AddRow(std::string_view caption) const {
    const DebugSheet row = CreateRow(Object(), Placement::Centred({0, RowHeight}));
    // An empty caption adds no label, so the controls get the whole row. Otherwise the caption
    // takes one share, as much as a button beside it.
    if (!caption.empty())
        row.AddText(caption);
    return row;
}

DebugSheet DebugSheet::AddTextRow(std::string_view caption) const {
    const DebugSheet row = CreateRow(Object(), Placement::Centred({0, TextHeight}));
    row.AddText(caption);
    return row;
}

Label& DebugSheet::AddParagraph(std::string_view text) const {
    SceneObject& cell = AddChild(Object(), "Paragraph", Placement::Centred({0, TextHeight}));
    Label& label = cell.AddComponent<Label>(
        text, TextStyle{.size = 28, .color = Ink, .align = TextAlign::Left, .anchor = TextAnchor::Top, .wraps = true});
    cell.AddComponent<LabelFitter>(Fit::Height);
    return label;
}

Label& DebugSheet::AddText(std::string_view text, float share) const {
    Label& label = AddCell("Text", share).AddComponent<Label>(text, Text);
    // `AddCell` has made the cell 84 high, for a button; plain text needs only 52.
    label.Rectangle().SetSize({0, TextHeight});
    return label;
}

Image& DebugSheet::AddIcon(Sprite sprite, Color tint) const {
    return AddChild(Object(), "Icon", Placement::Centred(Vec2(IconSize)))
        .AddComponent<Image>(sprite, tint, ImageMode::KeepAspect);
}

Button& DebugSheet::AddButton(std::string name, std::string_view text, std::function<void()> onClick) const {
    SceneObject& cell = AddCell(std::move(name));
    AddPlate(cell, Face);
    AddCaption(cell, text, TextAlign::Centre);

    Button& button = cell.AddComponent<Button>();
    // Without an action nothing is subscribed, as calling an empty function would throw. The
    // caller can still subscribe to `Clicked` on the returned button.
    if (onClick)
        button.Clicked.Subscribe(button, std::move(onClick));

    CanvasGroup& group = cell.AddComponent<CanvasGroup>();
    // Returns the cell to its resting alpha: 1, or 0.35 while the button is disabled. `group` and
    // `button` are references to components, so the copies that the events keep do not refer to
    // this function's locals.
    const auto rest = [&] { group.SetAlpha(button.IsInteractable() ? 1 : DisabledAlpha); };
    button.InteractableChanged.Subscribe(group, [rest](bool) { rest(); });
    PressArea& press = cell.AddComponent<PressArea>();
    // A press dims whatever alpha stands: 1 becomes 0.7, and a disabled 0.35 becomes 0.245. The
    // release does not divide it back but asks for the resting alpha again, which is right even if
    // the button was disabled during the press.
    press.Pressed.Subscribe(group, [&group] { group.SetAlpha(0.7f * group.Alpha()); });
    press.Released.Subscribe(group, rest);
    return button;
}

Toggle& DebugSheet::AddToggle(std::string name, std::string_view text, bool isOn) const {
    constexpr float BoxSize = 48;
    SceneObject& cell = AddCell(std::move(name));
    AddPlate(cell, Face);
    // The caption starts 48 + 2.5 * 14 = 83 units from the left, clear of the box.
    AddCaption(cell, text, TextAlign::Left, BoxSize + 2.5f * Gap);

    SceneObject& box = AddChild(cell, "Box", Placement::At(Anchor::Left, Vec2(BoxSize), {1.3f * Gap, 0}));
    AddPlate(box, Backdrop);
    SceneObject& mark = AddChild(box, "Mark", Placement::Fill(Insets::All(4)));
    mark.AddComponent<Image>(Sprite("ui/check"), Ink, ImageMode::KeepAspect);
    return cell.AddComponent<Toggle>(isOn, mark);
}

TextInput& DebugSheet::AddField(std::string name, std::string_view placeholder) const {
    SceneObject& cell = AddCell(std::move(name));
    AddPlate(cell, Backdrop);
    // Two labels lie in the same place: an empty one for what is typed, and a fainter one for the
    // placeholder.
    Label& label = AddCaption(cell, {}, TextAlign::Left);
    Label& hint = AddCaption(cell, placeholder, TextAlign::Left);
    hint.SetAlpha(DisabledAlpha);
    return cell.AddComponent<TextInput>(TextInput::Options{.label = label, .placeholder = hint.Object()});
}

void DebugSheet::AddNumberSetter(const std::string& name, std::function<void(int)> onSet) const {
    const TextInput& field = AddField(name + "Field", "number");
    // The button's action holds a reference to the field, so the field must live as long as the
    // button can be clicked. The text is read at the click: "12" calls `onSet` with 12, and "abc"
    // does nothing. `onSet` must not be empty, as it is called without a check.
    AddButton(name, "Set", [&field, onSet = std::move(onSet)] {
        if (const auto number = ParseNumber<int>(field.Text()))
            onSet(*number);
    });
}

SceneObject& DebugSheet::AddCell(std::string name, float share) const {
    SceneObject& cell = AddChild(Object(), std::move(name), Placement::Centred({0, RowHeight}));
    // Only a row's cells have a flexible width. In a column or a grid `share` has no effect.
    if (Object().GetComponent<RowMark>())
        cell.AddComponent<LayoutElement>(LayoutElement::Options{.flexible = share});
    return cell;
}

void DebugPanel::ShowValue(Label& label, int value, Event<int>& updated) const {
    const auto show = [&label](int number) { label.SetText(fmt::format("value: {}", number)); };
    // The current number is shown first, since the event reports only later changes. The
    // subscription ends when the panel is hidden, so the call has to be repeated at each
    // `OnEnable`, with a fresh value. The label must outlive it.
    show(value);
    updated.Subscribe(WhileEnabled(), show);
}

Label& CaptionOf(const Control& control) {
    // Inactive objects are searched too, so that a caption on a hidden page is found. The result
    // is not checked: the control must have a label beneath it.
    return *control.Object().GetComponentInChildren<Label>(Inactive::Include);
}

} // namespace pindra::framework
