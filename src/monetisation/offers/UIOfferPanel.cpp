#include "monetisation/offers/UIOfferPanel.h"

#include "economy/app/PanelNames.h"
#include "framework/messages/MessageManager.h"
#include "framework/ui/UI.h"

namespace pindra::monetisation {

void UIOfferPanel::SetData(const std::any& data) {
    if (const auto* const context = std::any_cast<UIContext>(&data)) {
        _purchasePlace = context->OfferPurchasePlace;
        _parts.offerViewWrapper->Setup(context->OfferConfig, _purchasePlace, false);
    }
}

void UIOfferPanel::OnEnable() {
    RegisterHandler<MessagePurchaseCompletedSuccessfully>(WhileEnabled(),
                                                          [this](const auto& message) { Handle(message); });
}

void UIOfferPanel::Handle(const MessagePurchaseCompletedSuccessfully& message) {
    if (message.purchasePlace != _purchasePlace)
        return;
    UI::Instance()->OnPopupClosed.Subscribe(WhileEnabled(), [this](const std::string& popupId) {
        if (popupId == economy::PopupName::MessagePopup)
            UI::Instance()->ClosePopup(Object().RequireComponent<UIPopup>().Id());
    });
}

} // namespace pindra::monetisation
