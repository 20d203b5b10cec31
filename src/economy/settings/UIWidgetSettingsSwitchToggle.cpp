/*
 * Drives the look of a settings switch and its exchange of messages with the setting's owner. On
 * creation it takes its built look, then asks for the value; a matching answer is applied without
 * animation. A flip by the player animates and is announced.
 */
#include "economy/settings/UIWidgetSettingsSwitchToggle.h"

#include "engine/tween/Tweens.h"
#include "framework/messages/MessageManager.h"

namespace pindra::economy {

void UIWidgetSettingsSwitchToggle::OnCreate() {
    // Taken before the first ToggleAnimations call, which may already move the handle.
    _handlePos = _parts.handle->AnchoredPosition();
    ToggleAnimations(_parts.toggle->IsOn(), 0s);

    // The handler is registered before the request goes out, so that an answer given during the
    // dispatch is not lost.
    RegisterHandler<MessageResponseSettingsToggleValue>(*this, [this](const auto& response) { Handle(response); });
    DispatchMessage(MessageRequestSettingsToggleValue{ToggleType()});
}

void UIWidgetSettingsSwitchToggle::OnEnable() {
    _parts.toggle->ValueChanged.Subscribe(WhileEnabled(), [this](bool isOn) { OnToggleValueChanged(isOn); });
}

void UIWidgetSettingsSwitchToggle::Handle(const MessageResponseSettingsToggleValue& response) {
    // Answers for all kinds of setting share one message type, so a Vibro answer must not move the
    // Sound switch.
    if (response.toggleType != ToggleType())
        return;

    _parts.toggle->SetOn(response.isOn);
    ToggleAnimations(response.isOn, 0s);
}

void UIWidgetSettingsSwitchToggle::OnToggleValueChanged(bool isOn) {
    ToggleAnimations(isOn, 0.2s);
    DispatchMessage(MessageSettingsToggleValueUpdated{ToggleType(), isOn});
}

void UIWidgetSettingsSwitchToggle::ToggleAnimations(bool isOn, Seconds duration) {
    // A handle built at (-30, 0) goes to (30, 0) when on.
    const Vec2 position = isOn ? -_handlePos : _handlePos;
    const float share = isOn ? 1 : 0;

    // A flip in mid-animation drops the running tweens, which would otherwise pull against the new
    // ones; these start from wherever the handle and fade are.
    _animation.Reset();
    if (duration == 0s) {
        _parts.handle->SetAnchoredPosition(position);
        ShowOnLook(share);
        return;
    }

    Tweens::Value(_animation, _parts.handle->AnchoredPosition(), position, duration, [this](Vec2 now) {
        _parts.handle->SetAnchoredPosition(now);
    }).WithEase(Ease::InOutBack);
    // One alpha is enough as the start, since the other three are derived from the same share.
    Tweens::Value(_animation, _parts.enabledImage->Alpha(), share, duration, [this](float now) { ShowOnLook(now); });
}

void UIWidgetSettingsSwitchToggle::ShowOnLook(float share) const {
    _parts.enabledImage->SetAlpha(share);
    _parts.enabledText->SetAlpha(share);
    _parts.disabledImage->SetAlpha(1 - share);
    _parts.disabledText->SetAlpha(1 - share);
}

} // namespace pindra::economy
