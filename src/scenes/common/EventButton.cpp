/*
 * Stacks a glossy disc, a pulsing icon and a caption plate inside a root that pops in, and gives
 * back the parts to place, wire and fill.
 */
#include "scenes/common/EventButton.h"

#include "scenes/theme/Motion.h"

namespace pindra::scenes {

EventButton AddEventButton(SceneObject& parent, std::string name, std::string_view sprite, const Tone& tone) {
    constexpr float Diameter = 176;
    constexpr float CaptionHeight = 60;
    const auto root = AddGroup(parent, "EventButton", EventButtonSize).With<PopIn>();

    const auto button = AddBareButton(root, std::move(name), Vec2(Diameter)).At(Anchor::Top);
    AddGlossyLook(button, tone, Diameter / 2);
    AddIcon(button, sprite, Diameter * 0.84f).On(Anchor::Centre, {0, Sizes::SmallGap}).With<Pulse>();

    const auto plate = AddGroup(button, "Caption", {EventButtonSize.x, CaptionHeight}).With<RaycastArea>();
    // The disc is 176 tall and the root 220, so the plate drops by 44 to the root's bottom and,
    // being 60 tall, still overlaps the disc by 16.
    AddOutlinedBox(plate.At(Anchor::Bottom, {0, Diameter - EventButtonSize.y}), Palette::Navy, tone.light,
                   CaptionHeight / 2);
    return {root, button,
            AddLabel(plate, TextStyles::Plain(36, Color::White())).Fill(Insets::Symmetric(Sizes::SmallGap, 0))};
}

} // namespace pindra::scenes
