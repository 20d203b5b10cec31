#include "economy/app/Whereabouts.h"

#include "economy/app/PanelNames.h"
#include "framework/ui/UI.h"

namespace pindra::economy {

namespace {

// These belong to an ad or a purchase, which runs to its end wherever the player goes.
bool IsClosedByItsOpener(std::string_view popupId) {
    return popupId == PopupName::LoadingPopup || popupId == PopupName::MessagePopup ||
           popupId == PopupName::AcquireSingleRewardPopup;
}

} // namespace

void Whereabouts::MoveTo(Place place) {
    EndLifetime();
    BeginLifetime();
    _place = place;

    UI& ui = *UI::Instance();
    for (const std::string& popupId : ui.ShownPopupIds()) {
        if (!IsClosedByItsOpener(popupId))
            ui.ClosePopup(popupId);
    }
}

Task<> Whereabouts::AsyncDelay(Seconds duration) const {
    co_await Delay(duration);
}

Task<> Whereabouts::AsyncWaitForNoPopup() const {
    while (IsAnyPopupShown())
        co_await NextFrame();
}

Task<> Whereabouts::AsyncWaitForPopup(std::string popupId, std::function<bool()> isAnswered) const {
    while (UI::Instance()->IsPopupShown(popupId)) {
        if (isAnswered && isAnswered())
            UI::Instance()->ClosePopup(popupId);
        else
            co_await NextFrame();
    }
}

// A toast is in nobody's way.
bool Whereabouts::IsAnyPopupShown() {
    const UI& ui = *UI::Instance();
    return ui.ShownPopupCount() > (ui.IsPopupShown(PopupName::MessagePopup) ? 1 : 0);
}

} // namespace pindra::economy
