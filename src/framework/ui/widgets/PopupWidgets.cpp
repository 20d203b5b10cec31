/*
 * Passes button clicks to the `UI` root as popup openings and closings, and hides content while
 * listed popups show. Subscriptions are made on each enabling and bound to that enabled span, so
 * they do not pile up.
 */
#include "framework/ui/widgets/PopupWidgets.h"

#include "framework/ui/IHapticsPlayer.h"
#include "framework/ui/UI.h"

namespace pindra::framework {

void UIWidgetOpenPopup::OnEnable() {
    _targetButton->Clicked.Subscribe(WhileEnabled(), [this] {
        UI::Instance()->OpenPopup(_popupName);
        if (!_vibrationPlaceId.empty())
            PlayHaptic(_vibrationPlaceId);
    });
}

void UIWidgetClosePopup::OnEnable() {
    _buttonClose->Clicked.Subscribe(WhileEnabled(), [this] { UI::Instance()->ClosePopup(_popupNameToClose); });
}

void UIWidgetDelayedClickOpenPopup::OnEnable() {
    // `OnClick` comes after the release animation, so the popup opens once the button has sprung
    // back.
    _targetButton->OnClick.Subscribe(WhileEnabled(), [this] { UI::Instance()->OpenPopup(_popupName); });
}

void UIWidgetDelayedClickClosePopup::OnEnable() {
    _buttonClose->OnClick.Subscribe(WhileEnabled(), [this] {
        UI::Instance()->ClosePopup(_popupNameToClose);
        if (_isPlayVibration)
            PlayHaptic("ClickedClosePopup");
    });
}

void UIWidgetChangeContentOnPopupOpen::OnEnable() {
    // One handler serves both events, since it asks the root what shows now.
    const auto handler = std::bind_front(&UIWidgetChangeContentOnPopupOpen::OnPopupSwitched, this);
    UI::Instance()->OnPopupOpened.Subscribe(WhileEnabled(), handler);
    UI::Instance()->OnPopupClosed.Subscribe(WhileEnabled(), handler);
}

// Counting the events instead would go wrong for good once a popup is opened twice, or closed while this is disabled.
void UIWidgetChangeContentOnPopupOpen::OnPopupSwitched(const std::string& popupName) {
    const auto isShown = [](const std::string& name) { return UI::Instance()->IsPopupShown(name); };
    // Unlisted popups change nothing. With A and B listed and both open, closing A keeps the
    // content hidden, and closing B brings it back.
    if (std::ranges::count(_parts.popupNameList, popupName) > 0)
        SetContentActive(std::ranges::none_of(_parts.popupNameList, isShown));
}

// Also called on disabling, when no event could bring hidden content back.
void UIWidgetChangeContentOnPopupOpen::SetContentActive(bool isActive) {
    for (const Ref<SceneObject>& content : _parts.contentList) {
        if (content)
            content->SetActive(isActive);
    }
}

} // namespace pindra::framework
