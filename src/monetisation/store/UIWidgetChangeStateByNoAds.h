#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/Basics.h"

#include <vector>

namespace pindra::monetisation {

// Switches and fades objects once the end of advertising has been bought.
class UIWidgetChangeStateByNoAds final : public Component {
public:
    struct Parts {
        std::vector<Ref<SceneObject>> contentListHasAds;
        std::vector<Ref<SceneObject>> contentListNoAds;
        std::vector<Ref<CanvasGroup>> alphaGroupList;
        float alphaValueOnNoAds = 0.5f;
    };

    explicit UIWidgetChangeStateByNoAds(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnEnable() override;
    void OnUpdateNoAds(bool isNoAds);

    Parts _parts;
};

} // namespace pindra::monetisation
