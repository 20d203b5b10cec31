#pragma once

#include "framework/ui/UIButtonDelayedClick.h"

namespace pindra::framework {

// Shows a banner as soon as the game cannot save, so that the player knows that what he does meanwhile may be lost.
// He puts it away with its button; it comes again only after saving has resumed and stopped once more. It is no popup:
// no flow waits for it to close. Belongs on an object that stays active, above the banner.
class UISavingNotice final : public Component {
public:
    struct Parts {
        Ref<SceneObject> banner;
        Ref<UIButtonDelayedClick> dismiss;
    };

    explicit UISavingNotice(const Parts& parts) : _parts(parts) {}

private:
    void OnCreate() override;
    void Follow(bool isSaving);

    Parts _parts;
};

} // namespace pindra::framework
