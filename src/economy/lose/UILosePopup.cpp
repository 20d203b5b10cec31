/*
 * Fills the popup from a context and acts on its own copy of it afterwards. SetData sets the
 * price, the reason, the offer and the page, and the button handlers read the same copy when they
 * are clicked. Keep playing passes on the id of the reason, and give up passes on the context. The
 * object that a reason creates belongs to the popup, which destroys it before showing another
 * reason and when it is disabled.
 */
#include "economy/lose/UILosePopup.h"

#include "economy/app/EconomicsApp.h"
#include "economy/app/PanelNames.h"
#include "economy/haptics/VibrationPlaceId.h"
#include "engine/core/Log.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "monetisation/store/PurchaseMessages.h"
#include "monetisation/store/StoreService.h"

namespace pindra::economy {

using monetisation::MessagePurchaseCompletedSuccessfully;

void UILosePopup::SetData(const std::any& data) {
    const auto* context = std::any_cast<UIContext>(&data);
    if (!context)
        return;
    _context = *context;

    _parts.textKeepPlaying->SetNumber(_context.CoinsKeepPlayingCost);
    _parts.buttonKeepPlaying->Object().SetActive(_context.IsKeepPlayingOffered);
    if (_context.LoseReasonConfig)
        ShowReason(*_context.LoseReasonConfig);
    // This has to come before the offer is shown, as both steps below go by whether the context
    // still holds one.
    ForgetOfferIfSold();
    ShowOffer(_context.Offer.has_value());
    if (const auto& offer = _context.Offer)
        _parts.offerView->Setup(offer->OfferConfig, offer->OfferPurchasePlace, /*isInsideScreen*/ false);
    ShowPage();
}

void UILosePopup::OnEnable() {
    _parts.buttonKeepPlaying->OnClick.Subscribe(WhileEnabled(), [this] { OnClickedKeepPlaying(); });
    _parts.buttonGiveUp->OnClick.Subscribe(WhileEnabled(), [this] { OnClickedGiveUp(); });
    RegisterHandler<MessagePurchaseCompletedSuccessfully>(WhileEnabled(), [this](const auto&) {
        // A purchase of something else leaves the offer on screen, as does a popup that never had
        // one.
        if (ForgetOfferIfSold())
            ShowOffer(false);
    });
}

// The offer engine, which has heard of any purchase before the popup does, says whether the offer is still for sale. A
// bought offer leaves the context too, which the popup hands back when the player gives up and is reopened with.
bool UILosePopup::ForgetOfferIfSold() {
    const auto& offer = _context.Offer;
    // Without an offer the store is not asked and the result is false.
    const bool isSold = offer && !ResolveService<monetisation::StoreService>().IsForSale(offer->OfferConfig.ProductId,
                                                                                         offer->OfferPurchasePlace);
    if (isSold)
        _context.Offer.reset();
    return isSold;
}

void UILosePopup::ShowReason(const LoseReasonConfig& reason) {
    using enum LoseReasonConfig::UIContentType;

    // Data may be set again while an object is shown. Without this the new one would overwrite the
    // only reference to the old one, which would stay on screen.
    DestroyReasonView();
    _parts.loseReasonIconContent->SetActive(reason.ContentType == Icon);
    if (reason.ContentType == Icon) {
        _parts.loseReasonIcon->SetSprite(reason.Icon);
        _parts.loseReasonDescriptionText->SetText(reason.Description.Text());
    } else if (reason.ContentType == ViewObject) {
        // An unknown name is only logged: the reason's place stays empty and the buttons still
        // work.
        if (const auto view = _parts.loseReasonViews.find(reason.UIViewObject); view != _parts.loseReasonViews.end())
            _loseReasonUIInstance = _parts.loseReasonParent->Instantiate(view->first, view->second);
        else
            Log::Error("The lose popup has no view named \"{}\" for \"{}\"", reason.UIViewObject, reason.ReasonId);
    }
}

void UILosePopup::DestroyReasonView() {
    // The field is emptied before the object is destroyed, so a repeated call finds null and does
    // nothing.
    if (const Ref<SceneObject> view = std::exchange(_loseReasonUIInstance, nullptr))
        view->Destroy();
}

void UILosePopup::ShowPage() const {
    _parts.contentHolderLoseReason->SetActive(!_context.IsLoseWinStreakShown);
    _parts.contentHolderWinStreak->SetActive(_context.IsLoseWinStreakShown);
}

void UILosePopup::OnClickedKeepPlaying() {
    PlayHaptic(VibrationPlaceId::ClickedKeepPlaying);
    // When the context has no reason, the id is that of a default LoseReasonConfig.
    if (!TryDebugClosePopup())
        ResolveService<EconomicsApp>().GameKeepPlaying(_context.LoseReasonConfig.value_or(LoseReasonConfig{}).ReasonId);
}

void UILosePopup::OnClickedGiveUp() {
    PlayHaptic(VibrationPlaceId::ClickedGiveUp);
    if (TryDebugClosePopup())
        return;
    ResolveService<EconomicsApp>().LosePopupGiveUp(_context);
    // The page is chosen again, so that a change of IsLoseWinStreakShown during the call above
    // shows at once.
    ShowPage();
}

// Returns true in the preview mode, which tells both click handlers to skip the real action.
bool UILosePopup::TryDebugClosePopup() const {
    if (_context.DebugIsClosePopupOnAnyButton)
        UI::Instance()->ClosePopup(PopupName::LosePopup);
    return _context.DebugIsClosePopupOnAnyButton;
}

} // namespace pindra::economy
