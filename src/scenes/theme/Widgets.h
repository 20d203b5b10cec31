#pragma once

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "scenes/theme/Elements.h"

namespace pindra::scenes {

struct Counter {
    Node<> root;
    Node<Image> icon;
    Node<Label> value;
};

// A dark pill with an icon over its left end: coins, lives, a countdown.
Counter AddCounter(SceneObject& parent, std::string_view icon, Vec2 size = {280, 84}, Color pill = Palette::Glass);

// Makes a button of the counter, with a plus over its right end.
void AddPlus(const Counter& counter, std::string buttonName);

// From 0 to 1. It takes no taps.
Node<Slider> AddProgressBar(SceneObject& parent, Vec2 size = {Sizes::CardContentWidth, 64},
                            const Tone& tone = Tones::Green);

// Built in its off position, with the on look transparent; a view moves the handle to the mirrored position.
struct Switch {
    Node<Toggle> toggle;
    Node<Image> handle;
    Node<Image> onImage;
    Node<Image> offImage;
    Node<Label> onCaption;
    Node<Label> offCaption;
};

Switch AddSwitch(SceneObject& parent, std::string name);

Node<Toggle> AddCheckbox(SceneObject& parent, std::string name, bool isOn = false);
Node<TextInput> AddTextField(SceneObject& parent, std::string name, bool isWholeNumber = false);

struct Badge {
    Node<> root;
    Node<Label> text;
};

// A count or a short word on the parent's top right corner. It widens with its text.
Badge AddBadge(SceneObject& parent, const Tone& tone = Tones::Red, float height = 64);

Node<Image> AddSpinner(SceneObject& parent, float size = Sizes::LargeIcon);

// Slowly turning light, to go behind a reward. It takes no room in a row or column.
Node<Image> AddRays(SceneObject& parent, float size, Color color = Palette::Gold);

// An icon with rays behind it.
struct Showcase {
    Node<> root;
    Node<Image> icon;
};

Showcase AddShowcase(SceneObject& parent, std::string_view sprite, float iconSize = Sizes::HeroIcon);

struct ScrollList {
    Node<ScrollView> view; // Fills its parent.
    Node<> content;        // A column. At a local position of zero it is scrolled to the top.
};

ScrollList AddScrollList(SceneObject& parent, float spacing = Sizes::Gap,
                         Insets padding = Insets::Symmetric(0, Sizes::Margin));

} // namespace pindra::scenes
