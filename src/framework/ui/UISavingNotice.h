#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Basics.h"

namespace pindra::framework {

// Shows a banner as soon as the game cannot save, and again on each screen that opens while that lasts, so that the
// player knows that what he does meanwhile may be lost. Each showing fades after a few seconds and takes no tap, so
// that it hides nothing of the board for long and no flow waits for it. Belongs on an object that stays active.
class UISavingNotice final : public Component {
public:
    struct Parts {
        Ref<SceneObject> banner;
        Ref<CanvasGroup> group; // On the banner.
    };

    explicit UISavingNotice(const Parts& parts) : _parts(parts) {}

private:
    static constexpr Seconds ShownFor = 4s;

    void OnStart() override;
    void Show();
    void Hide();

    Parts _parts;
    Tween _fading;
};

} // namespace pindra::framework
