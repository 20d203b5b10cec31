/*
 * Shows the unlocked booster on its card and lets `EconomicsApp` hand it over on a click.
 */
#include "economy/boosters/UIBoosterUnlockedPopup.h"

#include "economy/app/EconomicsApp.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "framework/ui/IHapticsPlayer.h"

namespace pindra::economy {

void UIBoosterUnlockedPopup::SetData(const std::any& data) {
    if (const auto* const context = std::any_cast<UIContext>(&data))
        _parts.card.Show(context->IconBig, context->BoosterTitle, context->BoosterDescription,
                         context->CountToAddOnUnlock);
}

void UIBoosterUnlockedPopup::OnEnable() {
    _parts.buttonGet->OnClick.Subscribe(WhileEnabled(), [] {
        // No id is passed: the popup isn't told one, so the app has to know which booster is due.
        ResolveService<EconomicsApp>().GetUnlockedBooster();
        PlayHaptic(VibrationPlaceId::ClickedGetUnlockedBooster);
    });
}

} // namespace pindra::economy
