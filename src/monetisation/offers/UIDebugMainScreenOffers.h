#pragma once

#include "framework/debug/DebugSheet.h"
#include "monetisation/offers/Offer.h"

namespace pindra::monetisation {

// Previews of the offer popups with any product. They have no purchase place, so no kind of offer hears of them.
class UIDebugMainScreenOffers final : public DebugPanel {
public:
    enum class ProductContextType { ByProductId, Manual };

    // The tester can change the first two.
    struct Options {
        ProductContextType contextType = ProductContextType::ByProductId;
        std::string productId;
        StoreProductConfig manualProduct;
    };

    explicit UIDebugMainScreenOffers(Options options) : _options(std::move(options)) {}

private:
    void Build(DebugSheet sheet) override;
    void ShowOfferPopup(std::string_view popupId) const;
    void ShowLosePopup() const;

    // Nothing, and a warning, for an id that is not in the catalogue.
    std::optional<Offer> TryMakePreview() const;

    Options _options;
};

} // namespace pindra::monetisation
