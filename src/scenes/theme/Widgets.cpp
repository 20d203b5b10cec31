/*
 * Builds small controls out of groups, rounded boxes, icons and labels. Children are added from
 * back to front, so the order of the calls decides what covers what, and many measures are
 * fractions of the height or icon size that the caller gives. Where a control has behaviour, its
 * component goes on after its parts are made. The nodes handed back let a template place the
 * control and pass its parts to a view.
 */
#include "scenes/theme/Widgets.h"

#include "scenes/theme/Buttons.h"
#include "scenes/theme/Motion.h"

namespace pindra::scenes {

Counter AddCounter(SceneObject& parent, std::string_view icon, Vec2 size, Color pill) {
    const auto root = AddGroup(parent, "Counter", size);
    // At the default height of 84 the icon is 105 wide and the pill starts 21 in, so the icon
    // sticks out to its left. The text runs from 105 to 28 short of the right end.
    const float iconSize = size.y * 1.25f;
    AddRounded(root, pill, size.y / 2).Fill({.left = size.y / 4});
    return {root, AddIcon(root, icon, iconSize).At(Anchor::Left),
            AddLabel(root, TextStyles::Outlined(size.y * 0.6f)).Fill({.left = iconSize, .right = size.y / 3})};
}

void AddPlus(const Counter& counter, std::string buttonName) {
    const float diameter = counter.root->Size().y;
    const auto plus = AddGroup(counter.root, "Plus", Vec2(diameter)).At(Anchor::Right);
    AddIcon(AddGlossyLook(plus, Tones::Green, diameter / 2)->Face(), "ui/plus", diameter * 0.56f);
    // Replaces the right inset that AddCounter gave the text, to clear the plus: at a height of 84
    // it grows from 28 to 90.
    counter.value.Rectangle().SetOffsetMax({-diameter - Sizes::Rim, 0});
    MakeButton(counter.root, std::move(buttonName));
}

Node<Slider> AddProgressBar(SceneObject& parent, Vec2 size, const Tone& tone) {
    const auto bar = AddGroup(parent, "ProgressBar", size);
    AddRounded(bar, Palette::Navy, size.y / 2);

    // The fill reaches one thickness beyond its share, so that the least progress is a dot and not a sliver.
    const float thickness = size.y - 2 * Sizes::Rim;
    // At 760 by 64 the thickness is 52 and the track 696 wide. An empty fill is then a dot of 52
    // and a full one 748, which leaves a rim of 6 at both ends.
    const auto track = AddGroup(bar, "Track").Fill({Sizes::Rim, Sizes::Rim, Sizes::Rim + thickness, Sizes::Rim});
    const auto fill = AddRounded(track, {}, thickness / 2).Fill({.right = -thickness});
    fill->SetGradient(tone.light, tone.base);
    AddRounded(fill, {}, thickness / 2)->SetSprite(Sprite("ui/gloss"));
    return bar.Object().AddComponent<Slider>(Slider::Options{.fill = fill});
}

Switch AddSwitch(SceneObject& parent, std::string name) {
    const Vec2 size(240, 100);
    const float travel = (size.x - size.y) / 2;
    const auto root = AddGroup(parent, std::move(name), size).With<RaycastArea>();

    const auto addTrack = [&](const Tone& tone) {
        const auto track = AddRounded(root, {}, size.y / 2);
        track->SetGradient(Lerp(tone.dark, tone.base, 0.5f), tone.base);
        return track;
    };
    // A caption sits on the side that the handle leaves free: `off` to the right, 46 from the
    // middle, and `on` to the left.
    const auto addCaption = [&](std::string_view term, const Tone& tone, float side) {
        const auto caption = AddText(root, term, TextStyles::Outlined(TextStyles::Tag.size, tone.dark));
        return caption.Size({travel * 1.6f, size.y}).On(Anchor::Centre, {side * travel * 0.66f, 0});
    };
    const auto offImage = addTrack(Tones::Grey);
    const auto onImage = addTrack(Tones::Green);
    const auto offCaption = addCaption("common.off", Tones::Grey, 1);
    const auto onCaption = addCaption("common.on", Tones::Green, -1);
    onImage->SetAlpha(0);
    onCaption->SetAlpha(0);

    const auto handle = AddIcon(root, "ui/knob", size.y * 1.12f).On(Anchor::Centre, {-travel, 0});
    return {root.Object().AddComponent<Toggle>(), handle, onImage, offImage, onCaption, offCaption};
}

Node<Toggle> AddCheckbox(SceneObject& parent, std::string name, bool isOn) {
    const auto box = AddGroup(parent, std::move(name), Vec2(84)).With<RaycastArea>();
    AddOutlinedBox(box, Color::White(), Palette::SandShade, Sizes::Corner / 2);
    const Ref<SceneObject> checkmark = AddIcon(box, "ui/check", Sizes::SmallIcon);
    return box.Object().AddComponent<Toggle>(isOn, checkmark);
}

Node<TextInput> AddTextField(SceneObject& parent, std::string name, bool isWholeNumber) {
    const auto field = AddGroup(parent, std::move(name), {Sizes::SmallButton.x, 96}).With<RaycastArea>();
    const auto floor = AddOutlinedBox(field, Color::White(), Palette::SandShade, Sizes::Corner / 2);

    TextStyle style = TextStyles::Aligned(TextStyles::Plain(TextStyles::Body.size), TextAlign::Left);
    style.isRichText = false;
    const auto label = AddLabel(floor, style).Fill(Insets::Symmetric(Sizes::SmallGap, 0));
    return field.Object().AddComponent<TextInput>(TextInput::Options{.label = label, .isWholeNumber = isWholeNumber});
}

Badge AddBadge(SceneObject& parent, const Tone& tone, float height) {
    const auto root = AddRow(parent, {.padding = Insets::Symmetric(height * 0.34f, 0), .fit = Fit::Width});
    // The row fits only its width to the text, so the height given here stays. Floating keeps the
    // badge on the corner even when the parent is a row or column.
    root.Named("Badge").Size(Vec2(height)).On(Anchor::TopRight, Vec2(-height / 4)).Floating();
    AddOutlinedBox(root, {}, Color::White(), height / 2)->SetGradient(tone.light, tone.base);
    return {root, AddLabel(root, TextStyles::Outlined(height * 0.58f, tone.dark))};
}

Node<Image> AddSpinner(SceneObject& parent, float size) {
    return AddIcon(parent, "ui/spinner", size).With<Spin>(1s);
}

Node<Image> AddRays(SceneObject& parent, float size, Color color) {
    const auto rays = AddIcon(parent, "ui/rays", size).Floating().With<Spin>(18s);
    rays->SetTint(color);
    return rays;
}

Showcase AddShowcase(SceneObject& parent, std::string_view sprite, float iconSize) {
    const auto root = AddGroup(parent, "Showcase", Vec2(iconSize * 1.3f));
    // With an icon of 300 the group is 390 and the rays 495, so they reach about 52 past each side
    // of the group.
    AddRays(root, iconSize * 1.65f);
    return {root, AddIcon(root, sprite, iconSize)};
}

ScrollList AddScrollList(SceneObject& parent, float spacing, Insets padding) {
    const auto list = AddGroup(parent, "List").With<ClipRect>().With<RaycastArea>();
    // With its pivot at the top, the viewport has its origin on the upper edge, which makes a
    // content position of zero mean scrolled to the top.
    const auto viewport = AddGroup(list, "Viewport").Place(Placement::Fill().WithPivot(Anchor::Top));
    const auto content = AddColumn(viewport, {.spacing = spacing, .padding = padding, .fit = Fit::Height});
    content.Place(Placement::TopBand(0));
    return {list.Object().AddComponent<ScrollView>(ScrollView::Options{.content = content}), content};
}

} // namespace pindra::scenes
