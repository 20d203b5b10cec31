/*
 * Shows one randomly chosen banner at each enabling and ties the button to its link.
 */
#include "monetisation/ads/MockBannerController.h"

#include "engine/core/Random.h"
#include "engine/host/Platform.h"

namespace pindra::monetisation {

void MockBannerController::OnEnable() {
    const BannerInfo& chosen = _parts.banners.at(Random::Range(0, static_cast<int>(_parts.banners.size())));
    // Compares addresses, not contents, so two banners with equal data still show just one. The
    // click handler keeps the same reference, so the list must not change while it is subscribed.
    for (const BannerInfo& banner : _parts.banners)
        banner.viewObject->SetActive(&banner == &chosen);

    _parts.buttonUrl->Clicked.Subscribe(WhileEnabled(), [&chosen] { Platform::OpenLink(chosen.urlAndroid); });
}

} // namespace pindra::monetisation
