#pragma once

// A button's node converts to `Ref<UIButtonDelayedClick>` and, for a view that wants the click at once, `Ref<Button>`.

#include "framework/ui/UIButtonDelayedClick.h"
#include "scenes/theme/Elements.h"
#include "scenes/theme/GlossyLook.h"

namespace pindra::scenes {

using ButtonNode = Node<UIButtonScalable>;

struct ButtonStyle {
    Tone tone = Tones::Green;
    Vec2 size = Sizes::Button;
    std::string_view icon; // Before the text.
    bool greysOut = true;  // While it is not interactable. Not for one that is so only as it comes and goes.
};

// A button with no look of its own yet: whatever is added to it shrinks under the finger.
ButtonNode AddBareButton(SceneObject& parent, std::string name, Vec2 size);

// Makes a button of an element that is there already, such as a tile.
ButtonNode MakeButton(SceneObject& element, std::string name);

struct TextButton {
    ButtonNode button;
    Node<Label> label;
    Node<> row; // Holds the icon and the label, and whatever else is added.
};

ButtonNode AddButton(SceneObject& parent, std::string name, std::string_view term, const ButtonStyle& style = {});

// For a button whose text a view writes.
TextButton AddTextButton(SceneObject& parent, std::string name, std::string_view term, const ButtonStyle& style = {});

struct PriceButton {
    ButtonNode button;
    Node<Label> price;
    Ref<Label> text; // Absent without a term.
};

// The text, which may be empty, then the style's icon or else a coin, then the price.
PriceButton AddPriceButton(SceneObject& parent, std::string name, std::string_view term, const ButtonStyle& style = {});

ButtonNode AddRoundButton(SceneObject& parent, std::string name, std::string_view icon, const Tone& tone = Tones::Blue,
                          float diameter = Sizes::RoundButton);

// Named "Close".
ButtonNode AddCloseButton(SceneObject& parent);

// Underlined small print on a card.
ButtonNode AddLink(SceneObject& parent, std::string name, std::string_view term);

} // namespace pindra::scenes
