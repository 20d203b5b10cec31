#include "economy/app/Whereabouts.h"

#include "economy/app/PanelNames.h"
#include "framework/ui/UI.h"
#include "framework/ui/UIButtonDelayedClick.h"

namespace pindra::economy {

namespace {

// These belong to an ad or a purchase, which runs to its end wherever the player goes.
bool IsClosedByItsOpener(std::string_view popupId) {
    return popupId == PopupName::LoadingPopup || popupId == PopupName::MessagePopup ||
           popupId == PopupName::AcquireSingleRewardPopup;
}

} // namespace

Whereabouts::Request::Request(Whereabouts& whereabouts) : _whereabouts(whereabouts), _stay(whereabouts) {
    ++_whereabouts._requestCount;
}

// A stay that is over has taken its requests along, and the object may be gone with it.
Whereabouts::Request::~Request() {
    if (_stay.IsAlive())
        --_whereabouts._requestCount;
}

void Whereabouts::MoveTo(Place place) {
    EndLifetime();
    BeginLifetime();
    _place = place;
    _requestCount = 0;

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

Task<bool> Whereabouts::AsyncWaitForTurn(Seconds delay, std::string screenId) const {
    co_await Delay(delay);
    while (IsPlayerBusy())
        co_await NextFrame();
    co_return UI::Instance()->CurrentScreenId() == screenId;
}

Task<> Whereabouts::AsyncWaitForPopup(std::string popupId, std::function<bool()> isAnswered) const {
    while (UI::Instance()->IsPopupShown(popupId)) {
        if (isAnswered && isAnswered())
            UI::Instance()->ClosePopup(popupId);
        else
            co_await NextFrame();
    }
}

bool Whereabouts::IsPlayerBusy() const {
    return _requestCount > 0 || UIButtonDelayedClick::IsAnyInUse() || IsAnyPopupShown();
}

// A toast is in nobody's way.
bool Whereabouts::IsAnyPopupShown() {
    const UI& ui = *UI::Instance();
    return ui.ShownPopupCount() > (ui.IsPopupShown(PopupName::MessagePopup) ? 1 : 0);
}

} // namespace pindra::economy
