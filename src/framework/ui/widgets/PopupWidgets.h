#pragma once

// Widgets that tie a layout to popups by their ids, so that no view needs code for it.

#include "framework/ui/UIButtonDelayedClick.h"

namespace pindra::framework {

class UIWidgetOpenPopup final : public Component {
public:
    // With a `vibrationPlaceId` it plays that haptic too.
    UIWidgetOpenPopup(std::string_view popupName, Ref<Button> targetButton, std::string_view vibrationPlaceId = {})
        : _popupName(popupName), _targetButton(targetButton), _vibrationPlaceId(vibrationPlaceId) {}

private:
    void OnEnable() override;

    std::string _popupName;
    Ref<Button> _targetButton;
    std::string _vibrationPlaceId;
};

class UIWidgetClosePopup final : public Component {
public:
    UIWidgetClosePopup(std::string_view popupNameToClose, Ref<Button> buttonClose)
        : _popupNameToClose(popupNameToClose), _buttonClose(buttonClose) {}

private:
    void OnEnable() override;

    std::string _popupNameToClose;
    Ref<Button> _buttonClose;
};

class UIWidgetDelayedClickOpenPopup final : public Component {
public:
    UIWidgetDelayedClickOpenPopup(std::string_view popupName, Ref<UIButtonDelayedClick> targetButton)
        : _popupName(popupName), _targetButton(targetButton) {}

private:
    void OnEnable() override;

    std::string _popupName;
    Ref<UIButtonDelayedClick> _targetButton;
};

class UIWidgetDelayedClickClosePopup final : public Component {
public:
    UIWidgetDelayedClickClosePopup(std::string_view popupNameToClose, Ref<UIButtonDelayedClick> buttonClose,
                                   bool isPlayVibration = true)
        : _popupNameToClose(popupNameToClose), _buttonClose(buttonClose), _isPlayVibration(isPlayVibration) {}

private:
    void OnEnable() override;

    std::string _popupNameToClose;
    Ref<UIButtonDelayedClick> _buttonClose;
    bool _isPlayVibration;
};

// Hides its content from the opening of one of the listed popups until the last of them has closed.
class UIWidgetChangeContentOnPopupOpen final : public Component {
public:
    struct Parts {
        std::vector<Ref<SceneObject>> contentList;
        std::vector<std::string> popupNameList;
    };

    explicit UIWidgetChangeContentOnPopupOpen(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override;
    void OnDisable() override { SetContentActive(true); }
    void OnPopupSwitched(const std::string& popupName);
    void SetContentActive(bool isActive);

    Parts _parts;
};

} // namespace pindra::framework
