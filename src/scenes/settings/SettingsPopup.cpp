/*
 * Builds the settings popup and the round button for it. Sound and vibration are lines with a
 * switch, made by one template; below them come a column of lesser buttons, the button for home
 * and a row of links. The switches carry their own widgets and are not passed to
 * `UISettingsPopup`, which receives the buttons, the links and the column.
 */
#include "scenes/settings/SettingsPopup.h"

#include "economy/app/PanelNames.h"
#include "economy/settings/UISettingsPopup.h"
#include "economy/settings/UIWidgetSettingsSwitchToggle.h"
#include "scenes/theme/Theme.h"

namespace pindra::scenes {

using namespace economy;

namespace {

// The line looks the same for every setting, and only `Widget` ties it to a particular one. It has
// to accept the `Parts` of `UIWidgetSettingsSwitchToggle`, which are the same for each.
template <class Widget>
void AddSetting(SceneObject& list, std::string name, std::string_view icon, std::string_view term) {
    const auto line = AddGroup(list, "Setting", {Sizes::CardContentWidth - 2 * Sizes::Gap, 124});
    AddIcon(line, icon, 92).At(Anchor::Left);
    // Starting at 120, the text keeps 28 clear of the icon, which is 92 wide.
    AddText(line, term, TextStyles::Heading).At(Anchor::Left, {120, 0});

    const Switch control = AddSwitch(line, std::move(name));
    // Gives the switch its starting state before the widget is attached, and without a
    // notification of a change.
    control.toggle->SetOnWithoutNotify(true);
    control.toggle.At(Anchor::Right)
        .template With<Widget>(UIWidgetSettingsSwitchToggle::Parts{.handle = control.handle,
                                                                   .toggle = control.toggle,
                                                                   .disabledImage = control.offImage,
                                                                   .enabledImage = control.onImage,
                                                                   .enabledText = control.onCaption,
                                                                   .disabledText = control.offCaption});
}

} // namespace

UIPopup& AddSettingsPopup(SceneObject& popups) {
    const PopupFrame popup = AddPopup(popups, {.id = PopupName::SettingsPopup, .title = "settings.title"});

    const auto switches = AddInset(popup.body);
    AddSetting<UIWidgetSettingsSwitchToggleSound>(switches, "Sound", "ui/sound", "settings.sound");
    AddSetting<UIWidgetSettingsSwitchToggleVibro>(switches, "Vibro", "ui/vibration", "settings.vibration");

    const ButtonStyle lesser{.tone = Tones::Blue, .size = {Sizes::Button.x, Sizes::SmallButton.y}};
    // This column goes to the view as `buttonsContent`, besides the two buttons in it. A button
    // added here comes under whatever the view does with the column as a whole.
    const auto buttons = AddColumn(popup.body, Sizes::SmallGap);
    const auto restore = AddButton(buttons, "RestorePurchases", "settings.restore_purchases", lesser);
    const auto privacy = AddButton(buttons, "PrivacySettings", "settings.privacy_settings", lesser);

    // There is no group around this button, so the same node serves as both `homeContent` and
    // `buttonHome`.
    const auto home = AddButton(popup.body, "Home", "settings.home", {.tone = Tones::Red, .icon = "ui/home"});

    const auto links = AddRow(popup.body, Sizes::Gap);
    // The links are created within the braces, which C++ evaluates in the order written, so the
    // privacy policy is added to the row before the terms of use.
    return popup.WithView<UISettingsPopup>({
        .buttonsContent = buttons,
        .buttonRestorePurchases = restore,
        .buttonPrivacySettings = privacy,
        .buttonPrivacyPolicyLink = AddLink(links, "PrivacyPolicyLink", "settings.privacy_policy"),
        .buttonTermsOfUseLink = AddLink(links, "TermsOfUseLink", "settings.terms_of_use"),
        .homeContent = home,
        .buttonHome = home,
    });
}

ButtonNode AddSettingsButton(SceneObject& parent) {
    const auto button = AddRoundButton(parent, "Settings", "ui/gear");
    // The button is both the object that carries the widget and the widget's argument.
    return button.With<UIWidgetOpenSettingPopupFromHome>(button);
}

} // namespace pindra::scenes
