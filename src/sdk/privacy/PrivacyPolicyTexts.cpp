/*
 * Builds the stock wording of the privacy window and copies a game's own wording over it. The
 * three descriptions are put together from shared fragments, so an edit to one fragment changes
 * two or three of them. Replacement is wholesale: a blank text is reported but still copied, and
 * only one of the texts has a fallback.
 */
#include "sdk/privacy/PrivacyPolicyTexts.h"

#include "sdk/Vossel.h"
#include "sdk/utility/CSharpUtility.h"

namespace pindra::sdk {

PrivacyPolicyTexts PrivacyPolicyTexts::GetDefaultTexts() {
    // Starts in lower case, as each use puts its own opening words before it, and ends with an
    // empty line so that the next sentence opens a new paragraph.
    const std::string documents =
        "our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what "
        "information of yours we process, how we process your information, the privacy rights available to you, and "
        "instructions on exercising such privacy rights.\n\n";
    const std::string confirmation =
        ", you confirm that you acknowledge and accept our Terms of Use and Privacy Policy.";
    const std::string choices =
        "Tap the “Continue” button to select your privacy choices before you start the game. You can change your "
        "selection later in the Privacy Settings section in the game settings menu.\n\n"
        "By tapping the “Continue” button and setting up your privacy choices" +
        confirmation;

    return {
        .header = "Thanks for choosing this game",
        .defaultDescription = "Please read " + documents + "By tapping the “Continue” button" + confirmation,
        .tcfDescription = "Please read " + documents + choices,
        .defaultToTcfDescription =
            "To be consistent with data protection laws in the EU, we are asking you to take a moment to review " +
            documents + choices,
        .privacyPolicyLinkText = "Privacy Policy",
        .termsOfUseLinkText = "Terms of Use",
        .acceptButton = "Continue",
    };
}

void PrivacyPolicyTexts::FillTexts(const PrivacyPolicyTexts& texts) {
    const auto check = [](std::string_view name, std::string_view text) {
        if (IsBlank(text))
            LogError("Invalid text! Argument: {}", name);
    };
    // `defaultToTcfDescription` is left out of these checks, because a blank one is allowed and
    // filled in below.
    check("header", texts.header);
    check("defaultDescription", texts.defaultDescription);
    check("tcfDescription", texts.tcfDescription);
    check("privacyPolicyLinkText", texts.privacyPolicyLinkText);
    check("termsOfUseLinkText", texts.termsOfUseLinkText);
    check("acceptButton", texts.acceptButton);

    *this = texts;
    // Has to follow the copy, as it tests the new value. With "A" as `tcfDescription` and a blank
    // here, both end as "A"; if both are blank, this one stays blank.
    if (IsBlank(defaultToTcfDescription))
        defaultToTcfDescription = tcfDescription;
}

} // namespace pindra::sdk
