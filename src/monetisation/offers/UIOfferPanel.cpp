#include "monetisation/offers/UIOfferPanel.h"

#include "economy/app/PanelNames.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"
#include "monetisation/store/StoreService.h"

namespace pindra::monetisation {

void UIOfferPanel::SetData(const std::any& data) {
    if (const auto* const context = std::any_cast<UIContext>(&data)) {
        _offer = *context;
        _parts.offerViewWrapper->Setup(_offer->OfferConfig, _offer->OfferPurchasePlace, false);
    }
}

void UIOfferPanel::OnEnable() {
    RegisterHandler<MessagePurchaseCompletedSuccessfully>(WhileEnabled(),
                                                          [this](const auto& message) { Handle(message); });
}

// The offer engine has heard of the purchase already, and says whether it ended this offer: another product arriving at
// the same place, bought from an earlier offer, leaves it for sale.
void UIOfferPanel::Handle(const MessagePurchaseCompletedSuccessfully&) {
    if (!_offer || ResolveService<StoreService>().IsForSale(_offer->OfferConfig.ProductId, _offer->OfferPurchasePlace))
        return;
    UI::Instance()->OnPopupClosed.Subscribe(WhileEnabled(), [this](const std::string& popupId) {
        if (popupId == economy::PopupName::MessagePopup)
            UI::Instance()->ClosePopup(Object().RequireComponent<UIPopup>().Id());
    });
}

} // namespace pindra::monetisation
