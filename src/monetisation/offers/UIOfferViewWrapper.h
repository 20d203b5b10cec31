#pragma once

#include "engine/scene/SceneObject.h"
#include "monetisation/store/StoreProductConfig.h"

namespace pindra::monetisation {

class UIStoreProduct;

// Shows an offer's product, with the button that buys it for that place.
class UIOfferViewWrapper : public Component {
public:
    virtual void Setup(const StoreProductConfig& productConfig, std::string_view purchasePlace,
                       bool isInsideScreen) = 0;
};

// Has one card for a product with all four kinds of goods, and one for any other.
class UIOfferViewWrapperDefault final : public UIOfferViewWrapper {
public:
    struct Parts {
        Ref<UIStoreProduct> offerView3ItemsLayout;
        Ref<UIStoreProduct> offerView4ItemsLayout;
    };

    explicit UIOfferViewWrapperDefault(const Parts& parts) : _parts(parts) {}

    void Setup(const StoreProductConfig& productConfig, std::string_view purchasePlace, bool isInsideScreen) override;

private:
    Parts _parts;
};

} // namespace pindra::monetisation
