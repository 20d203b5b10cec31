/*
 * Builds the buttons of the theme, from one core that turns a scene object into something that can
 * be pressed. Text and price buttons share a glossy face with a row on it, which takes the icon
 * and the labels in the order they are added. Round buttons put an icon straight onto the gloss,
 * and links do without it. Corners, text and icons are sized from the button's height, so one
 * style size scales them together.
 */
#include "scenes/theme/Buttons.h"

namespace pindra::scenes {

namespace {

// Shares of a button's height.
constexpr float CornerShare = 0.32f;
// A button 100 high gets text of size 41 and an icon of 56.
constexpr float TextShare = 0.41f;
constexpr float IconShare = 0.56f;

struct ButtonFace {
    ButtonNode button;
    Node<> row;
};

ButtonFace AddButtonFace(SceneObject& parent, std::string name, const ButtonStyle& style) {
    const auto button = AddBareButton(parent, std::move(name), style.size);
    // GlossyLook greys out by the control on its own object. On a child of the button it finds
    // none and keeps its tone.
    SceneObject& surface = style.greysOut ? button.Object() : AddGroup(button, "Look").Object();
    const auto look = AddGlossyLook(surface, style.tone, style.size.y * CornerShare);
    return {button, AddRow(look->Face()).With<ShrinkToFit>(Insets::Symmetric(Sizes::SmallGap * 1.5f, 0))};
}

TextStyle TextOn(const ButtonStyle& style) {
    return TextStyles::Outlined(style.size.y * TextShare, style.tone.dark);
}

} // namespace

ButtonNode AddBareButton(SceneObject& parent, std::string name, Vec2 size) {
    return MakeButton(AddGroup(parent, {}, size), std::move(name));
}

ButtonNode MakeButton(SceneObject& element, std::string name) {
    // Replaces the name that the element had, such as the "Row" of a link.
    element.SetName(std::move(name));
    element.AddComponent<RaycastArea>();
    element.AddComponent<Button>();
    return element.AddComponent<UIButtonScalable>();
}

ButtonNode AddButton(SceneObject& parent, std::string name, std::string_view term, const ButtonStyle& style) {
    return AddTextButton(parent, std::move(name), term, style).button;
}

TextButton AddTextButton(SceneObject& parent, std::string name, std::string_view term, const ButtonStyle& style) {
    const auto [button, row] = AddButtonFace(parent, std::move(name), style);
    if (!style.icon.empty())
        AddIcon(row, style.icon, style.size.y * IconShare);
    return {button, AddText(row, term, TextOn(style)), row};
}

PriceButton AddPriceButton(SceneObject& parent, std::string name, std::string_view term, const ButtonStyle& style) {
    const auto [button, row] = AddButtonFace(parent, std::move(name), style);
    // Stays null when the term is empty, so check it before use.
    Ref<Label> text;
    if (!term.empty())
        text = AddText(row, term, TextOn(style));
    // A price has an icon in any case, whereas a text button without one shows only its text.
    AddIcon(row, style.icon.empty() ? "ui/coin" : style.icon, style.size.y * IconShare);
    return {button, AddLabel(row, TextOn(style)), text};
}

ButtonNode AddRoundButton(SceneObject& parent, std::string name, std::string_view icon, const Tone& tone,
                          float diameter) {
    const auto button = AddBareButton(parent, std::move(name), Vec2(diameter));
    // Half the diameter as the radius makes a circle: 56 for the close button's 112.
    AddIcon(AddGlossyLook(button, tone, diameter / 2)->Face(), icon, diameter * IconShare);
    return button;
}

ButtonNode AddCloseButton(SceneObject& parent) {
    return AddRoundButton(parent, "Close", "ui/close", Tones::Red, 112);
}

ButtonNode AddLink(SceneObject& parent, std::string name, std::string_view term) {
    // The padding is part of the row that becomes the button, so the area to tap is larger than
    // the small text.
    const auto link = AddRow(parent, {.padding = Insets::All(Sizes::SmallGap), .fit = Fit::Both});
    const auto text = AddText(link, term, TextStyles::Plain(TextStyles::Caption.size, Tones::Blue.dark));
    // A child of the label, so it follows the label's width.
    AddGroup(text, "Underline").Place(Placement::BottomBand(3)).With<Image>(Sprite(), Tones::Blue.base);
    return MakeButton(link, std::move(name));
}

} // namespace pindra::scenes
