/*
 * Passes the player's answer in the popup to the action that the context holds for it, one for
 * closing and one for confirming.
 */
#include "monetisation/win_streak/UILoseWinStreakProgressPopup.h"

#include "economy/haptics/VibrationPlaceId.h"

namespace pindra::monetisation {

using namespace economy;

namespace {

// The action is a copy, as it may hand the popup another context.
void Answer(std::string_view vibrationPlaceId, std::function<void()> action) {
    PlayHaptic(vibrationPlaceId);
    // An empty std::function throws when called, so an unset action must be skipped.
    if (action)
        action();
}

} // namespace

void UILoseWinStreakProgressPopup::SetData(const std::any& data) {
    if (const auto* const context = std::any_cast<UIContext>(&data)) {
        _context = *context;
        _parts.buttonLeave->Object().SetActive(!context->IsRequestRestart);
        _parts.buttonRestart->Object().SetActive(context->IsRequestRestart);
    }
}

void UILoseWinStreakProgressPopup::OnEnable() {
    // The context is read at the click, so one set after the popup was enabled needs no new
    // subscription.
    const auto close = [this] { Answer(VibrationPlaceId::ClickedEnterMainScreen, _context.ActionOnClickedClose); };
    const auto confirm = [this] { Answer(VibrationPlaceId::ClickedRestart, _context.ActionOnClickedConfirm); };
    _parts.buttonClose->OnClick.Subscribe(WhileEnabled(), close);
    _parts.buttonLeave->OnClick.Subscribe(WhileEnabled(), confirm);
    _parts.buttonRestart->OnClick.Subscribe(WhileEnabled(), confirm);
}

} // namespace pindra::monetisation
