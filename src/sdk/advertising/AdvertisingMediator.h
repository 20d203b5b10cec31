#pragma once

#include "engine/core/Event.h"

namespace pindra::sdk {

namespace AdvertisingConstants {

inline constexpr const char* WebViewLockReason = "DisplayWebView";
inline constexpr const char* ConcentFormLockReason = "DisplayCMP";

} // namespace AdvertisingConstants

// Holds banners and interstitials back while a web page or the consent form covers the game.
class AdvertisingMediator final : public Trackable {
public:
    AdvertisingMediator();

private:
    void LockBetween(Event<>& showed, Event<>& closed, const char* reason);
};

} // namespace pindra::sdk
