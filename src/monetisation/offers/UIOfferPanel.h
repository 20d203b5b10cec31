#pragma once

#include "framework/ui/panels/IPanel.h"
#include "monetisation/offers/Offer.h"
#include "monetisation/offers/UIOfferViewWrapper.h"
#include "monetisation/store/PurchaseMessages.h"

namespace pindra::monetisation {

// The view of an offer popup. Once its offer is bought, it closes along with the toast that says so.
class UIOfferPanel final : public Component, public IDataConsumer {
public:
    using UIContext = Offer;

    struct Parts {
        Ref<UIOfferViewWrapper> offerViewWrapper;
    };

    explicit UIOfferPanel(const Parts& parts) : _parts(parts) {}

    void SetData(const std::any& data) override;

private:
    void OnEnable() override;
    void Handle(const MessagePurchaseCompletedSuccessfully&);

    Parts _parts;
    std::optional<Offer> _offer;
};

} // namespace pindra::monetisation
