#pragma once

#include "economy/settings/SettingsMessages.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "framework/Basics.h"

namespace pindra::economy {

// A switch that does not own its value: it asks for it once, when it is created, and announces every flip. Without an
// answer it stays as it was built.
class UIWidgetSettingsSwitchToggle : public Component {
public:
    struct Parts {
        Ref<RectTransform> handle; // Built at its off position; the on position mirrors that.
        Ref<Toggle> toggle;
        Ref<Graphic> disabledImage;
        Ref<Graphic> enabledImage;
        Ref<Graphic> enabledText;
        Ref<Graphic> disabledText;
    };

    explicit UIWidgetSettingsSwitchToggle(const Parts& parts) : _parts(parts) {}

private:
    virtual SettingsToggleType ToggleType() const = 0;

    void OnCreate() override;
    void OnEnable() override;
    void Handle(const MessageResponseSettingsToggleValue& response);
    void OnToggleValueChanged(bool isOn);
    void ToggleAnimations(bool isOn, Seconds duration);
    void ShowOnLook(float share) const;

    Parts _parts;
    Vec2 _handlePos{0};
    LifetimeScope _animation;
};

// Nothing answers or stores this one: the game has no sound.
class UIWidgetSettingsSwitchToggleSound final : public UIWidgetSettingsSwitchToggle {
public:
    using UIWidgetSettingsSwitchToggle::UIWidgetSettingsSwitchToggle;

private:
    SettingsToggleType ToggleType() const override { return SettingsToggleType::Sound; }
};

class UIWidgetSettingsSwitchToggleVibro final : public UIWidgetSettingsSwitchToggle {
public:
    using UIWidgetSettingsSwitchToggle::UIWidgetSettingsSwitchToggle;

private:
    SettingsToggleType ToggleType() const override { return SettingsToggleType::Vibro; }
};

} // namespace pindra::economy
