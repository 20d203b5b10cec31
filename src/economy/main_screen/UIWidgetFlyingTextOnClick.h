#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::economy {

// Lets a text rise and fade at each click of the plain button beside it.
class UIWidgetFlyingTextOnClick final : public Component {
public:
    // The text starts at its anchor.
    UIWidgetFlyingTextOnClick(Ref<Label> text, float textAnchorTopPosY)
        : _text(text), _textAnchorTopPosY(textAnchorTopPosY) {}

private:
    void OnCreate() override;
    void Fly();

    Ref<Label> _text;
    float _textAnchorTopPosY;
    Tween _sequence;
};

} // namespace pindra::economy
