#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/Basics.h"

namespace pindra::monetisation {

// The house ad: each time it is shown it picks one of its pictures, and a tap follows that picture's link.
class MockBannerController final : public Component {
public:
    struct BannerInfo {
        Ref<SceneObject> viewObject;
        std::string urlIos; // For a port; the game follows the Android link.
        std::string urlAndroid;
    };

    struct Parts {
        Ref<Button> buttonUrl;
        std::vector<BannerInfo> banners; // At least one.
    };

    explicit MockBannerController(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override;

    Parts _parts;
};

} // namespace pindra::monetisation
