#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/Basics.h"
#include "framework/ui/panels/UIPanel.h"

namespace pindra::framework {

// Grows its object into place each time it is shown. In a panel that comes up unasked nothing beneath it takes a tap
// until it is in place, for a button that comes up under a finger on its way elsewhere is not what the finger meant;
// there it owns whether the canvas group of its object is interactable, and adds the group when there is none. It owns
// the scale of its object.
//
// A page, which is switched in while its panel shows in place of another, gives buttons that stay beside it a new
// meaning under a finger that has just tapped one of them: until it has grown, its whole panel takes no tap. A part
// that grows in only for the look holds back nothing but itself.
class PopIn final : public Component {
public:
    enum class Kind { Part, Page };

    explicit PopIn(float startScale = 0, Seconds delay = 0s, Kind kind = Kind::Part)
        : _startScale(startScale), _delay(delay), _kind(kind) {}

private:
    void OnCreate() override;
    void OnEnable() override;

    float _startScale;
    Seconds _delay;
    Kind _kind;
    Ref<UIPanel> _panel;
    Ref<CanvasGroup> _group; // None where it takes taps as it grows.
};

} // namespace pindra::framework
