/*
 * Shows the content listed for the screen that the player came from and hides the rest.
 */
#include "economy/loading/UILoadingScreen.h"

namespace pindra::economy {

void UILoadingScreen::ContextByScreenName::TryShow(std::string_view screenName) const {
    if (screenName == previousScreenName)
        SetActive(true);
}

void UILoadingScreen::ContextByScreenName::SetActive(bool isActive) const {
    for (const Ref<SceneObject>& content : contentList)
        content->SetActive(isActive);
}

void UILoadingScreen::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for another type, so such data leaves the content
    // unchanged.
    const auto* const context = std::any_cast<UIContext>(&data);
    if (!context)
        return;

    // In two passes, as one object may be listed for several screens.
    for (const ContextByScreenName& entry : _parts.contentByScreenList)
        entry.Hide();
    // In one pass, an object listed for A and then B would be shown by A and hidden again by B.
    for (const ContextByScreenName& entry : _parts.contentByScreenList)
        entry.TryShow(context->PreviousScreenName);
}

} // namespace pindra::economy
