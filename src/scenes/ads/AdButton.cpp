/*
 * Builds a text button with a video icon and a spinner in one slot, and gives both to the widget
 * that follows the availability of ads.
 */
#include "scenes/ads/AdButton.h"

namespace pindra::scenes {

using namespace monetisation;

AdButton AddAdButton(SceneObject& parent, std::string name, std::string_view term, Vec2 size) {
    const TextButton button = AddTextButton(parent, std::move(name), term, {.tone = Tones::Orange, .size = size});

    const float iconSize = size.y * 0.56f;
    const auto slot = AddGroup(button.row, "Icon", Vec2(iconSize));
    // The row already holds the label by now, so the slot is moved to the front to put the icon
    // before the text.
    slot.Object().SetSiblingIndex(0);
    const auto icon = AddIcon(slot, "ui/video", iconSize);
    const auto spinner = AddIcon(slot, "ui/spinner", iconSize * 0.8f).Hidden();
    spinner.With<UIWidgetSpinner>(spinner, 300.0f);

    button.button.With<UIWidgetAdsAvailabilityDefault>(
        UIWidgetAdsAvailabilityDefault::Parts{.targetButton = button.button, .iconAds = icon, .spinner = spinner});
    // The last value is the availability widget on the button, so the widget has to be added
    // before this.
    return {button.button, button.row, button.label, button.button};
}

} // namespace pindra::scenes
