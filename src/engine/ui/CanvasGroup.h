#pragma once

#include "engine/scene/Component.h"

namespace pindra::engine {

// Fades its object and everything beneath it, and decides whether they take part in pointer input. Nested groups
// multiply. A transparent group still takes taps unless it is told not to.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    // When false, the controls beneath do not respond, but still stop a tap.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    // When false, taps pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksRaycasts = true;
};

} // namespace pindra::engine
