#include "monetisation/offers/OffersLose.h"

#include "engine/core/Saturate.h"

namespace pindra::monetisation {

std::optional<Offer> OffersLose::TryGetOfferOrHandleCounters() {
    if (!IsReady())
        return std::nullopt;

    const int losses = SaturatingAdd(ShowPopupCount().Value(), 1);
    const bool isDue = losses >= Config().RequiredShowPopupCount;

    // The count starts again even when the offer is then refused.
    ShowPopupCount().SetValue(isDue ? 0 : losses);
    return isDue && !IsOffersBlocked() ? TryTakeNextOffer(PoolIndex()) : std::nullopt;
}

} // namespace pindra::monetisation
