/*
 * Lets a tester open the offer popups with a product of choice, either looked up by a typed id or
 * taken ready-made from the options. The input controls write straight into `_options`, and each
 * button builds its preview from there when pressed. Without a preview no popup opens.
 */
#include "monetisation/offers/UIDebugMainScreenOffers.h"

#include "economy/app/PanelNames.h"
#include "economy/config/EconomicsConfig.h"
#include "economy/lose/LosePopupContext.h"
#include "engine/core/Log.h"
#include "framework/ui/UI.h"

namespace pindra::monetisation {

void UIDebugMainScreenOffers::Build(DebugSheet sheet) {
    using enum ProductContextType;
    using namespace economy::PopupName;

    const DebugSheet product = sheet.AddRow();
    TextInput& productId = product.AddField("ProductIdField", "product id");
    productId.Object().RequireComponent<LayoutElement>().SetFlexible(1.7f);
    // The field is filled before its handler is attached, so the starting text is not reported
    // back as an edit.
    productId.SetText(_options.productId);
    productId.ValueChanged.Subscribe(*this, [this](const std::string& text) { _options.productId = text; });
    // Switching the toggle leaves the typed id alone, so it is still there when the tester goes
    // back to lookup.
    product.AddToggle("ManualProduct", "Hand-made", _options.contextType == Manual)
        .ValueChanged.Subscribe(*this, [this](bool isOn) { _options.contextType = isOn ? Manual : ByProductId; });

    const DebugSheet row = sheet.AddRow();
    row.AddButton("ShowOfferPopupMainDaily", "Daily", [this] { ShowOfferPopup(MainDailyOfferPopup); });
    row.AddButton("ShowOfferPopupMainPermanent", "Permanent", [this] { ShowOfferPopup(MainPermanentOfferPopup); });
    row.AddButton("ShowOfferPopupEnterLevel", "Enter level", [this] { ShowOfferPopup(EnterLevelOfferPopup); });
    row.AddButton("ShowOfferPopupLose", "Lose", [this] { ShowLosePopup(); });
}

void UIDebugMainScreenOffers::ShowOfferPopup(std::string_view popupId) const {
    if (const auto offer = TryMakePreview())
        UI::Instance()->OpenPopup(popupId, *offer);
}

// Unlike the other popups, this one takes the offer inside a context of its own, together with a
// debug flag.
void UIDebugMainScreenOffers::ShowLosePopup() const {
    if (const auto offer = TryMakePreview()) {
        UI::Instance()->OpenPopup(economy::PopupName::LosePopup,
                                  economy::LosePopupContext{.Offer = offer, .DebugIsClosePopupOnAnyButton = true});
    }
}

// The tester is told when the product typed in is not in the catalogue.
std::optional<Offer> UIDebugMainScreenOffers::TryMakePreview() const {
    // The catalogue is asked anew on each press, while the hand-made product is a member of the
    // panel. Its pointer is never null, so the warning below can only come from a failed lookup.
    const StoreProductConfig* const product =
        _options.contextType == ProductContextType::Manual
            ? &_options.manualProduct
            : economy::EconomicsConfig::Current().StoreConfig.GetProductConfig(_options.productId);
    if (!product) {
        Log::Warning("The catalogue has no product \"{}\" to preview", _options.productId);
        return std::nullopt;
    }
    return Offer{.OfferConfig = *product};
}

} // namespace pindra::monetisation
