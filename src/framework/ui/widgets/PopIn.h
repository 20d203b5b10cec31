#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/Basics.h"

namespace pindra::framework {

// Grows its object into place each time it is shown. In a panel that comes up unasked nothing beneath it takes a tap
// until it is in place, for a button that comes up under a finger on its way elsewhere is not what the finger meant;
// there it owns whether the canvas group of its object is interactable, and adds the group when there is none. It owns
// the scale of its object.
class PopIn final : public Component {
public:
    explicit PopIn(float startScale = 0, Seconds delay = 0s) : _startScale(startScale), _delay(delay) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    float _startScale;
    Seconds _delay;
    Ref<CanvasGroup> _group; // None where it takes taps as it grows.
};

} // namespace pindra::framework
