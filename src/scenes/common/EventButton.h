#pragma once

#include "framework/ui/widgets/UIWidgetExpireTimer.h"
#include "scenes/theme/Buttons.h"
#include "scenes/theme/Widgets.h"

namespace pindra::scenes {

inline const Vec2 EventButtonSize{200, 220};

// A round picture over a caption, by the edge of the main screen: an offer, the streak.
struct EventButton {
    Node<> root;
    ButtonNode button;
    Node<Label> caption;
};

EventButton AddEventButton(SceneObject& parent, std::string name, std::string_view sprite, const Tone& tone);

// A clock and the time that the `Timer` widget has left.
template <std::derived_from<UIWidgetExpireTimer> Timer>
Node<> AddCountdown(SceneObject& parent, Vec2 size = {300, 76}) {
    const auto root = AddGroup(parent, "Countdown", size);
    const Counter counter = AddCounter(root, "ui/clock", size);
    return root.With<Timer>(UIWidgetExpireTimer::Parts{.content = counter.root, .textExpireIn = counter.value});
}

} // namespace pindra::scenes
