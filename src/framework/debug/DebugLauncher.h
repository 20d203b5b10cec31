#pragma once

#include "engine/ui/Button.h"
#include "framework/Basics.h"

#include <string>

namespace pindra::framework {

// A floating button that can be dragged out of the way and stays there from one run to the next.
class DebugLauncher : public Control, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    // Back to the default place, which is not saved.
    void ResetPosition() { Rectangle().SetAnchoredPosition(_defaultPosition); }

protected:
    // The anchored position is kept in the preferences `positionKey` + "X" and + "Y".
    DebugLauncher(std::string positionKey, Vec2 defaultPosition)
        : _positionKey(std::move(positionKey)), _defaultPosition(defaultPosition) {}

    // Pressed and let go without a drag.
    virtual void OnTapped() = 0;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override { _isDrag = false; }
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

    std::string _positionKey;
    Vec2 _defaultPosition;
    bool _isDrag = false;
};

} // namespace pindra::framework
