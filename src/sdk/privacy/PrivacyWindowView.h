#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace pindra::sdk {

struct PrivacyPolicyTexts;

// The privacy window in one orientation.
class PrivacyWindowView final : public RectComponent {
public:
    struct Parts {
        Ref<Button> acceptButton;
        Ref<Button> privacyLinkButton;
        Ref<Button> termsLinkButton;
        Ref<RectTransform> popupRect;
        Ref<Label> headerText;
        Ref<Label> descriptionText;
        Ref<Label> privacyLinkText;
        Ref<Label> termsLinkText;
        Ref<Label> acceptButtonText;
        Ref<Image> iconSource;

        // The popup's share of the view, and its limit in canvas units, where 0 sets none.
        Vec2 sizeRelativeToScreen{1};
        glm::ivec2 maxSize{0};
    };

    explicit PrivacyWindowView(const Parts& parts) : _parts(parts) {}

    Event<>& OnAcceptClicked() const { return _parts.acceptButton->Clicked; }
    Event<>& OnPrivacyLinkClicked() const { return _parts.privacyLinkButton->Clicked; }
    Event<>& OnTermsLinkClicked() const { return _parts.termsLinkButton->Clicked; }

    // `description` is one of the three in `texts`.
    void SetTexts(const PrivacyPolicyTexts& texts, std::string_view description);
    void SetAppIcon(Sprite sprite) { _parts.iconSource->SetSprite(sprite); }
    void UpdateViewSize();

private:
    Parts _parts;
};

} // namespace pindra::sdk
