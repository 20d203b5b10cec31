#pragma once

#include "monetisation/ads/UIWidgetAdsAvailability.h"
#include "scenes/theme/Buttons.h"

namespace pindra::scenes {

struct AdButton {
    ButtonNode button;
    Node<> row; // Holds the icon and the text, and whatever else is added.
    Node<Label> label;
    Ref<monetisation::UIWidgetAdsAvailability> availability; // On the button. The view gives it its placement.
};

// A button that plays a rewarded video. While there is none it is grey, with a spinner in place of its icon.
AdButton AddAdButton(SceneObject& parent, std::string name, std::string_view term, Vec2 size = Sizes::Button);

} // namespace pindra::scenes
