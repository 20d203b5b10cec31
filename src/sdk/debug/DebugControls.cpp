/*
 * Small widgets for a debug panel that show a state by color or by which of two objects is active.
 * Labels can poll a question every frame, while buttons react to clicks and repaint themselves.
 */
#include "sdk/debug/DebugControls.h"

#include "engine/ui/LayoutGroup.h"

namespace pindra::sdk {
namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr Color Red{1, 0, 0, 1};

} // namespace

void AvailabilityLabel::Initialize(std::function<bool()> question, bool autoUpdate) {
    _question = std::move(question);
    _isAutoUpdating = autoUpdate;
    // With `autoUpdate` the question is asked right here, so it must not be empty.
    Show(autoUpdate ? std::optional(_question()) : std::nullopt);
}

void AvailabilityLabel::OnFrame() {
    if (!_isAutoUpdating || !_question)
        return;
    // An unknown status differs from both answers, so the first check after it repaints either
    // way.
    if (const bool status = _question(); status != _availabilityStatus)
        Show(status);
}

void AvailabilityLabel::Show(std::optional<bool> status) {
    _availabilityStatus = status;
    _availabilityText->SetText(!status ? "unknown" : *status ? "available" : "not available");
    _availabilityImage->SetTint(!status ? Color::White() : *status ? Green : Red);
}

void ToggleButton::OnCreate() {
    _button->Clicked.Subscribe(*this, [this] { SetOn(!_isOn); });
    ShowState();
}

void ToggleButton::SetOn(bool isOn) {
    // The new state is stored before handlers run, so they can read it from `IsOn`, and setting
    // the same state again raises nothing.
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    ShowState();
    OnIsEnabledChanged.Raise(isOn);
}

void ToggleButton::ShowState() {
    _image->SetTint(_isOn ? Green : Red);
}

BoolData& BoolData::Add(DebugSheet sheet, std::string_view caption, bool value) {
    const DebugSheet row = sheet.AddTextRow(caption);
    Label& yes = row.AddText("yes");
    Label& no = row.AddText("no");
    yes.SetTextColor(DebugLook::Success);
    no.SetTextColor(DebugLook::Error);

    auto& data = row.Object().AddComponent<BoolData>(yes.Object(), no.Object());
    data.Initialize(value);
    return data;
}

void BoolData::Initialize(bool value) {
    _activeElement->SetActive(value);
    _inActiveElement->SetActive(!value);
}

void ButtonsComponent::OnEnable() {
    for (const Ref<Button>& button : _buttons)
        button->Clicked.Subscribe(WhileEnabled(), [this, button] { Select(*button); });
}

void ButtonsComponent::Select(const Button& selected) {
    // Repaints the whole row by comparing addresses, so the earlier choice loses its accent
    // without being remembered. Every button needs an `Image` on its own object.
    for (const Ref<Button>& button : _buttons)
        button->Object().RequireComponent<Image>().SetTint(button.Get() == &selected ? DebugLook::Accent
                                                                                     : DebugLook::Face);
}

void GridLayoutComponent::OnStart() {
    // The width is read once, at the start: an object 600 wide gets cells of 600 by 150.
    Object().AddComponent<GridLayout>(
        GridOptions{.cellSize = {Rectangle().Size().x, 150}, .spacing = Vec2(DebugLook::Gap), .fit = Fit::Height});
}

} // namespace pindra::sdk
