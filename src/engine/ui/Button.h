#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace pindra::engine {

// Something that the player operates. It is hit through a raycast target on its object or beneath it, and known to
// `Inspection` by its object's name. It has no look of its own.
class Control : public RectComponent {
public:
    Event<bool> InteractableChanged;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable);

    // Enabled and interactable, as are all canvas groups above it.
    bool AcceptsInput() const;

private:
    bool _isInteractable = true;
};

class Button final : public Control, public IPointerClickHandler {
public:
    Event<> Clicked;

private:
    void OnPointerClick(const PointerEvent&) override;
};

// Reports the finger going down and coming up: a hold area, or, beside a button, the moment of its press.
class PressArea final : public Control, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<> Pressed;
    Event<> Released; // Once after every `Pressed`, however the press ends.

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

    bool _isHeld = false;
};

class Toggle final : public Control, public IPointerClickHandler {
public:
    // `checkmark` is active while the toggle is on.
    explicit Toggle(bool isOn = false, Ref<SceneObject> checkmark = nullptr) : _checkmark(checkmark), _isOn(isOn) {}

    Event<bool> ValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

private:
    void OnCreate() override { SetOnWithoutNotify(_isOn); }
    void OnPointerClick(const PointerEvent&) override;

    Ref<SceneObject> _checkmark;
    bool _isOn;
};

} // namespace pindra::engine
