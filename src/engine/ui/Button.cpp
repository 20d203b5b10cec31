/*
 * Turns pointer events into the events of buttons, press areas and toggles. Each handler first
 * asks `AcceptsInput`, except for the release of a press, which depends only on whether that press
 * was accepted.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace pindra::engine {

void Control::SetInteractable(bool isInteractable) {
    if (std::exchange(_isInteractable, isInteractable) != isInteractable)
        InteractableChanged.Raise(isInteractable);
}

// One enabled group that is not interactable, on this object or any ancestor, is enough to refuse.
bool Control::AcceptsInput() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* const group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return _isInteractable && IsActiveAndEnabled();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        Clicked.Raise();
}

void PressArea::OnPointerDown(const PointerEvent&) {
    _isHeld = AcceptsInput();
    if (_isHeld)
        Pressed.Raise();
}

void PressArea::OnPointerUp(const PointerEvent&) {
    // The flag is cleared before raising, so a second release stays silent. A control disabled
    // during the hold still reports its release.
    if (std::exchange(_isHeld, false))
        Released.Raise();
}

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn)
        return;
    // The state and the checkmark change first, so listeners already find the new value.
    SetOnWithoutNotify(isOn);
    ValueChanged.Raise(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_checkmark)
        _checkmark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        SetOn(!_isOn);
}

} // namespace pindra::engine
