#pragma once

#include "engine/core/Basics.h"

#include <string>

namespace pindra::sdk {

struct PrivacyPolicyTexts {
    std::string header;
    std::string defaultDescription;

    // When the consent form follows the window...
    std::string tcfDescription;

    // ...and when the player accepted the plain window before.
    std::string defaultToTcfDescription;
    std::string privacyPolicyLinkText;
    std::string termsOfUseLinkText;
    std::string acceptButton;

    static PrivacyPolicyTexts GetDefaultTexts();

    // Takes all seven texts and logs an error for each blank one, but for `defaultToTcfDescription`, which falls back
    // to `tcfDescription`.
    void FillTexts(const PrivacyPolicyTexts& texts);
};

} // namespace pindra::sdk
