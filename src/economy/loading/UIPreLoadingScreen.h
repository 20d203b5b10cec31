#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "framework/Basics.h"

namespace pindra::economy {

// The progress bar of the boot screen. Nothing waits for it.
class UIPreLoadingScreen final : public Component {
public:
    enum class BehaviourTypeOnEnable {
        StaticEmpty = 0,
        StaticFull = 1,
        Loading = 3, // Most of the way once the player has consented, and the rest once the SDK is ready.
    };

    struct Parts {
        Ref<Slider> slider;
        BehaviourTypeOnEnable behaviourTypeOnEnable = BehaviourTypeOnEnable::StaticEmpty;
    };

    explicit UIPreLoadingScreen(const Parts& parts) : _parts(parts) {}

private:
    void OnEnable() override;
    Task<> AsyncLoading();
    Tween FillTo(float value, Seconds duration) const;

    Parts _parts;
};

} // namespace pindra::economy
