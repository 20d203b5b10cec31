#pragma once

#include "monetisation/store/StoreProductConfig.h"

namespace pindra::monetisation {

// A product to propose, and the place that a purchase of it is to carry. The offer popups are opened with one.
struct Offer {
    StoreProductConfig OfferConfig;
    std::string OfferPurchasePlace;
};

} // namespace pindra::monetisation
