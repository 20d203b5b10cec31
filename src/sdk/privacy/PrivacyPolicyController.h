#pragma once

#include "engine/ui/Canvas.h"
#include "sdk/privacy/PrivacyWindowView.h"

namespace pindra::sdk {

// The root of the privacy window. Its canvas has 160 units to the inch rather than a fixed width, and the width that
// results decides between the two views.
class PrivacyPolicyController final : public Component {
public:
    struct Parts {
        Ref<Canvas> canvas;
        Ref<RectTransform> safeAreaRect;

        // Both start hidden.
        Ref<PrivacyWindowView> portraitWindow;
        Ref<PrivacyWindowView> landscapeWindow;
        Sprite defaultIcon;
        int landscapeStartWidth = 481;
    };

    explicit PrivacyPolicyController(const Parts& parts) : _parts(parts) {}

    void UpdateView();

private:
    void OnCreate() override;
    void OnStart() override { UpdateView(); }

    void UpdateSafeArea();
    void UpdatePopupRect();

    Parts _parts;
    Ref<PrivacyWindowView> _currentActiveWindow;
};

} // namespace pindra::sdk
