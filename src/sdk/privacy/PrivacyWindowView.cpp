/*
 * Fills the labels of one window and sizes its popup as a share of the view's own rectangle, with
 * a separate cap for width and height.
 */
#include "sdk/privacy/PrivacyWindowView.h"

#include "sdk/privacy/PrivacyPolicyTexts.h"
#include "sdk/utility/RectExtensions.h"

namespace pindra::sdk {

namespace {

// Caps the length only for a positive limit, then drops the fraction: 812.6 gives 600 with a limit
// of 600, and 812 with a limit of 0.
float Limited(float length, int limit) {
    return std::trunc(limit > 0 ? std::min(length, static_cast<float>(limit)) : length);
}

} // namespace

void PrivacyWindowView::SetTexts(const PrivacyPolicyTexts& texts, std::string_view description) {
    _parts.headerText->SetText(texts.header);
    _parts.descriptionText->SetText(description);
    _parts.privacyLinkText->SetText(texts.privacyPolicyLinkText);
    _parts.termsLinkText->SetText(texts.termsOfUseLinkText);
    _parts.acceptButtonText->SetText(texts.acceptButton);
}

void PrivacyWindowView::UpdateViewSize() {
    // Computed from the rectangle as it is now, so a later change of the view's size needs another
    // call.
    const Vec2 size = Rectangle().Size() * _parts.sizeRelativeToScreen;
    RectExtensions::SetWidthDelta(*_parts.popupRect, Limited(size.x, _parts.maxSize.x));
    RectExtensions::SetHeightDelta(*_parts.popupRect, Limited(size.y, _parts.maxSize.y));
}

} // namespace pindra::sdk
