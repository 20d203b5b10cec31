#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "framework/Basics.h"

namespace pindra::economy {

// Follows the wallet while it is enabled. To let a reward count up, disable it before the grant and animate it after.
class UIWidgetCoins final : public Component {
public:
    explicit UIWidgetCoins(Ref<Label> textCoins) : _textCoins(textCoins) {}

    void UpdateView(int value) { _textCoins->SetNumber(value); }

    // Only the first call after each enabling counts, so every coin of a burst may make it.
    void AnimateCounter(int from, int to, Seconds duration);

private:
    void OnEnable() override;

    Ref<Label> _textCoins;
    Tween _countUp;
    bool _isAnimating = false;
};

} // namespace pindra::economy
