/*
 * Shows either the leave or the restart button, depending on the context it was given, and hands
 * the player's choice to the app. The context is stored by SetData and read only when a button is
 * clicked, so the latest one counts.
 */
#include "economy/lives/UILoseLivePopup.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"

namespace pindra::economy {

void UILoseLivePopup::SetData(const std::any& data) {
    // Data of another type gives null here and leaves the earlier context and buttons in place.
    if (const auto* context = std::any_cast<UIContext>(&data)) {
        _context = *context;
        _parts.buttonLeave->Object().SetActive(!context->IsRequestRestart);
        _parts.buttonRestart->Object().SetActive(context->IsRequestRestart);
    }
}

void UILoseLivePopup::OnEnable() {
    _parts.buttonClose->OnClick.Subscribe(WhileEnabled(), [this] { OnClickedClose(); });
    // Captures the popup rather than the name, so a context set after enabling still applies to
    // the click.
    _parts.buttonLeave->OnClick.Subscribe(WhileEnabled(), [this] {
        PlayHaptic(VibrationPlaceId::ClickedEnterMainScreen);
        ResolveService<EconomicsApp>().LoseLivePopupLeaveAndGiveUp(/*isCloseLoseLivePopup*/ true,
                                                                   _context.SourcePopupName);
    });
    _parts.buttonRestart->OnClick.Subscribe(WhileEnabled(), [] {
        PlayHaptic(VibrationPlaceId::ClickedRestart);
        ResolveService<EconomicsApp>().AsyncLoseLivePopupRestart().Forget();
    });
}

void UILoseLivePopup::OnClickedClose() const {
    PlayHaptic(VibrationPlaceId::ClickedClosePopup);

    // A copy, as the action may hand this popup another context.
    if (const std::function<void()> action = _context.ActionOnClickedClose)
        action();
    else
        ResolveService<EconomicsApp>().LoseLivePopupClose();
}

} // namespace pindra::economy
