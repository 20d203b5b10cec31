#pragma once

#include "framework/debug/DebugSheet.h"

#include <functional>
#include <optional>
#include <vector>

namespace pindra::sdk {

// Shows the answer to a question that it may ask again every frame.
class AvailabilityLabel final : public Component {
public:
    AvailabilityLabel(Ref<Image> image, Ref<Label> text) : _availabilityImage(image), _availabilityText(text) {}

    // Without `autoUpdate` it does not ask, and the answer is unknown.
    void Initialize(std::function<bool()> question, bool autoUpdate);
    void SetAutoUpdatingEnabled(bool isEnabled) { _isAutoUpdating = isEnabled; }

private:
    void OnFrame() override;
    void Show(std::optional<bool> status);

    Ref<Image> _availabilityImage;
    Ref<Label> _availabilityText;
    std::function<bool()> _question;
    std::optional<bool> _availabilityStatus;
    bool _isAutoUpdating = false;
};

// A button that is green while on and red while off.
class ToggleButton final : public Component {
public:
    Event<bool> OnIsEnabledChanged;

    ToggleButton(Ref<Button> button, Ref<Image> image) : _button(button), _image(image) {}

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

private:
    void OnCreate() override;
    void ShowState();

    Ref<Button> _button;
    Ref<Image> _image;
    bool _isOn = false;
};

// A yes or a no.
class BoolData final : public Component {
public:
    // A row of the sheet.
    static BoolData& Add(DebugSheet sheet, std::string_view caption, bool value);

    BoolData(Ref<SceneObject> activeElement, Ref<SceneObject> inActiveElement)
        : _activeElement(activeElement), _inActiveElement(inActiveElement) {}

    void Initialize(bool value);
    bool IsActive() const { return _activeElement->IsActiveSelf(); }

private:
    Ref<SceneObject> _activeElement;
    Ref<SceneObject> _inActiveElement;
};

// A row of tab buttons, of which the one last clicked stands out.
class ButtonsComponent final : public Component {
public:
    explicit ButtonsComponent(std::vector<Ref<Button>> buttons) : _buttons(std::move(buttons)) {}

private:
    void OnEnable() override;
    void Select(const Button& selected);

    std::vector<Ref<Button>> _buttons;
};

// Makes the button on its object the selected one of its row when it starts.
class SelectButton final : public Component {
    void OnStart() override { Object().RequireComponent<Button>().Clicked.Raise(); }
};

// Stacks its object's children in tall cells as wide as itself.
class GridLayoutComponent final : public RectComponent {
    void OnStart() override;
};

} // namespace pindra::sdk
