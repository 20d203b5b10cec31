/*
 * Ties the web view and the consent form to ad locks: showing one locks the ads, closing it
 * unlocks them with the same reason, so overlapping covers do not release each other's lock.
 */
#include "sdk/advertising/AdvertisingMediator.h"

#include "sdk/Vossel.h"
#include "sdk/advertising/IAdvertisingManager.h"
#include "sdk/consent/IConsentManager.h"
#include "sdk/web/IWebPresenter.h"

namespace pindra::sdk {

AdvertisingMediator::AdvertisingMediator() {
    if (auto* const webView = dynamic_cast<IWebView*>(Vossel::WebPresenter()))
        LockBetween(webView->OnShowed, webView->OnClosed, AdvertisingConstants::WebViewLockReason);
    if (auto* const consent = Vossel::Resolve<IConsentManager>())
        LockBetween(consent->OnConsentFormShowed, consent->OnConsentFormClosed,
                    AdvertisingConstants::ConcentFormLockReason);
}

void AdvertisingMediator::LockBetween(Event<>& showed, Event<>& closed, const char* reason) {
    const auto apply = [reason](auto operation) {
        // Looked up at each event and not kept, so without a manager the event simply has no
        // effect.
        if (IAdvertisingManager* const manager = Vossel::Resolve<IAdvertisingManager>()) {
            // Rewarded videos are left out and stay available.
            for (const AdType adType : {AdType::Banner, AdType::Interstitial})
                (manager->*operation)(adType, reason);
        }
    };
    showed.Subscribe(*this, [apply] { apply(&IAdvertisingManager::LockAd); });
    closed.Subscribe(*this, [apply] { apply(&IAdvertisingManager::UnlockAd); });
}

} // namespace pindra::sdk
