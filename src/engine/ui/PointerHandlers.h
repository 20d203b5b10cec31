#pragma once

// What a component implements to hear of the pointer. A press goes to the nearest object, from the graphic that was
// hit upwards, that has an enabled down, up or click handler; a drag goes to the nearest one with a drag handler.
// Every press ends with an up and every drag with an end, even for a component that was disabled meanwhile.

#include "engine/core/Math.h"

namespace pindra::engine {

// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0}; // Since the last frame.

    // The finger was not lifted: the object was hidden, focus was lost, or a list took the press over to scroll.
    bool isCancelled = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// After the up, when the finger is lifted over the object that it pressed, and only if the control there was taking
// input when the press began.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace pindra::engine
