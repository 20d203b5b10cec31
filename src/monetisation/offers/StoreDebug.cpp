/*
 * Builds the debug rows that show the block on offers and each kind's cooldown, with a button to
 * end either. The labels do not follow the state by themselves: they are written when a panel is
 * enabled and after its button is pressed, so Build must have made them by then.
 */
#include "monetisation/offers/StoreDebug.h"

#include "monetisation/store/StoreService.h"

namespace pindra::monetisation {

namespace {

constexpr float TextShare = 4;

OffersController& Offers() {
    return ResolveService<StoreService>().Offers();
}

} // namespace

void StoreDebug::Build(DebugSheet sheet) {
    const DebugSheet status = sheet.AddRow();
    _textOffersBlockedStatus = status.AddText({}, TextShare);
    status.AddButton("CancelOffersBlockedTimer", "Cancel", [this] {
        Offers().DebugCancelOffersBlocked();
        ShowBlockedStatus();
    });

    // The component goes on the new row's own object, and the name also becomes part of its
    // button's id, so it has to differ between kinds.
    const auto addKind = [sheet](const std::string& name, OffersControllerEntry& kind) {
        sheet.AddText(name).SetTextColor(DebugLook::Heading);
        sheet.AddRow().Object().AddComponent<OfferCooldownDebug>(name, kind);
    };
    addKind("MainDaily", Offers().OffersMainDaily());
    addKind("MainPermanent", Offers().OffersMainPermanent());
    addKind("EnterLevel", Offers().OffersEnterLevel());
    addKind("LoseHasLives", Offers().OffersLoseHasLives());
    addKind("LoseNoLives", Offers().OffersLoseNoLives());
}

void StoreDebug::ShowBlockedStatus() const {
    _textOffersBlockedStatus->SetText(Offers().IsOffersBlocked()
                                          ? "Offers are blocked until " + Offers().OffersBlockedUntilTime().ToString()
                                          : "Offers are not blocked");
}

void OfferCooldownDebug::Build(DebugSheet row) {
    _textTime = row.AddText({}, TextShare);
    row.AddButton("ResetTime" + _kindName, "Reset", [this] {
        // Overwrites the saved time as well, so the cooldown stays ended in the next run. The
        // label then shows the moment of the press.
        _kind->DebugSetCooldownToNow();
        ShowTime();
    });
}

void OfferCooldownDebug::ShowTime() const {
    _textTime->SetText("Cooldown until: " + _kind->CancelCooldownTime().ToString());
}

} // namespace pindra::monetisation
