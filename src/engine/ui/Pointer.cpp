/*
 * Turns the state of the input in each frame into calls on the handlers of the interface.
 * `Dispatch` opens a `Touch` on the topmost graphic under the finger, moves it on in later frames
 * and ends it when the finger is gone. The touch picks its receivers once, at the start, and keeps
 * them in `Receivers`, so that the later events go to the same components. One touch exists at a
 * time, in `currentTouch`, and the wheel is read when there is none.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollView.h"

namespace pindra::engine {

namespace {

// In canvas units.
constexpr float DragThreshold = 24;
constexpr float WheelStep = 160;

template <class... Handlers>
bool Handles(const Component& component) {
    // One of the listed interfaces is enough.
    return component.IsActiveAndEnabled() && (dynamic_cast<const Handlers*>(&component) || ...);
}

// The enabled handlers of the nearest object that has any, as they were when the finger went down.
class Receivers {
public:
    template <class... Handlers>
    static Receivers Above(const Graphic& graphic) {
        Receivers found;
        // The condition is checked between objects, so all matching components of the nearest
        // object are collected before the climb stops.
        for (SceneObject* object = &graphic.Object(); object && !found._object; object = object->Parent()) {
            for (int i = 0; i < object->ComponentCount(); ++i) {
                if (Handles<Handlers...>(object->ComponentAt(i))) {
                    found._object = object;
                    found._components.emplace_back(object->ComponentAt(i));
                }
            }
        }
        return found;
    }

    SceneObject* Object() const { return _object.Get(); }
    bool IsShown() const { return _object && _object->IsActiveInHierarchy(); }

    template <class Handler>
    void Send(void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) const {
        for (const Ref<Component>& component : _components) {
            // Does not ask again whether the component is enabled, so one that was disabled during
            // the press still gets its up. The cast gives null for a component that is gone or
            // lacks this interface, and it is passed over.
            if (auto* const handler = dynamic_cast<Handler*>(component.Get()))
                Log::Guard("a pointer handler", [&] { (handler->*hook)(event); });
        }
    }

private:
    Ref<SceneObject> _object;
    std::vector<Ref<Component>> _components;
};

// The three are looked up together: an object with just a down handler takes the whole press, and
// a click handler farther up hears nothing of it.
Receivers PressReceivers(const Graphic& graphic) {
    return Receivers::Above<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(graphic);
}

// A control that was not answering when the finger came down, such as one in a popup that is still opening, was not
// what the finger was meant for: it clicks nothing, even if it answers by the time the finger is lifted.
bool TakesInput(const SceneObject* object) {
    // An object without a control, or no object at all, counts as taking input.
    const Control* const control = object ? object->GetComponent<Control>() : nullptr;
    return !control || control->AcceptsInput();
}

// Searches from the front and stops at the first hit, whether or not that graphic has a handler.
// This is how a plain panel shields what lies behind it.
std::optional<ShownGraphic> Topmost(const std::function<bool(const ShownGraphic&)>& isHit) {
    const auto shown = Canvas::ShownGraphics();
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), isHit);
    return hit == shown.rend() ? std::nullopt : std::optional(*hit);
}

std::optional<ShownGraphic> TopmostAt(Vec2 point) {
    return Topmost([point](const ShownGraphic& shown) { return Pointer::Hits(shown, point); });
}

// One touch of the interface, from the finger going down to its coming up.
class Touch {
public:
    // Sends nothing yet. `Begin` does so once the touch is stored.
    Touch(const ShownGraphic& hit, Vec2 position)
        : _event{.position = position, .pressPosition = position},
          _graphic(hit.graphic),
          _boundsAtPress(hit.bounds),
          _pressed(PressReceivers(*hit.graphic)),
          _dragged(Receivers::Above<IDragHandler>(*hit.graphic)),
          _isClickable(TakesInput(_pressed.Object())) {}

    void Begin() const { _pressed.Send(&IPointerDownHandler::OnPointerDown, _event); }

    void MoveTo(Vec2 position) {
        _event.delta = position - std::exchange(_event.position, position);
        // `EndPress` leaves no receivers behind, so on later calls this sends nothing, and no
        // click can follow.
        if (!_pressed.IsShown())
            EndPress(true);
        if (!_dragged.IsShown())
            EndDrag(true);
        if (!_dragged.IsShown() || _event.delta == Vec2(0))
            return;

        // Converts canvas units to pixels: on a screen twice as wide as the reference width, 24
        // becomes 48.
        const float threshold = DragThreshold * Screen::Width() / Canvas::ReferenceWidth;
        // Measured from where the press began, so many small steps add up to a drag.
        if (!_isDragging && glm::distance(position, _event.pressPosition) > threshold) {
            _isDragging = true;
            // When another object takes the drag, as a list does from the button in it, the press
            // is cancelled and lifting the finger clicks nothing. An object that handles both
            // keeps its press.
            if (_pressed.Object() != _dragged.Object())
                EndPress(true);
            _dragged.Send(&IDragHandler::OnBeginDrag, _event);
        }
        if (_isDragging)
            _dragged.Send(&IDragHandler::OnDrag, _event);
    }

    void End(bool isCancelled) {
        // Settled before the up goes out, because `EndPress` empties `_pressed`, which the test
        // compares with.
        const Receivers clicked = !isCancelled && _isClickable && IsOverPressed() ? _pressed : Receivers();
        EndPress(isCancelled);
        // Asked again because the up handler may have hidden the object.
        if (clicked.IsShown())
            clicked.Send(&IPointerClickHandler::OnPointerClick, _event);
        EndDrag(isCancelled);
    }

private:
    // A button that shrinks under the finger must not slip out from under it, so its first bounds count too.
    bool IsOverPressed() const {
        const auto hit = Topmost([this](const ShownGraphic& shown) {
            return Pointer::Hits(shown, _event.position) ||
                   (shown.graphic == _graphic.Get() && _boundsAtPress.Contains(_event.position));
        });
        // Compares objects and not graphics, so the finger may be lifted over another part of the
        // same button. Anything in front with a different target prevents the click.
        return hit && Pointer::PressTargetOf(*hit->graphic) == _pressed.Object();
    }

    PointerEvent Ending(bool isCancelled) const {
        PointerEvent event = _event;
        event.isCancelled = isCancelled;
        return event;
    }

    void EndPress(bool isCancelled) {
        // The receivers are taken out before the call, so a press gets a single up however often
        // this runs.
        std::exchange(_pressed, {}).Send(&IPointerUpHandler::OnPointerUp, Ending(isCancelled));
    }

    void EndDrag(bool isCancelled) {
        const Receivers dragged = std::exchange(_dragged, {});
        // The end goes out just for a drag that passed the threshold, but the receivers are
        // dropped either way, so none can begin afterwards.
        if (std::exchange(_isDragging, false))
            dragged.Send(&IDragHandler::OnEndDrag, Ending(isCancelled));
    }

    PointerEvent _event;
    Ref<const Graphic> _graphic;
    Rect _boundsAtPress;
    Receivers _pressed;
    Receivers _dragged;
    // Initialised from `_pressed`, so it has to stay declared after it.
    bool _isClickable;
    bool _isDragging = false;
};

RunLocal<std::optional<Touch>> currentTouch;

void TurnWheel(Vec2 point, float notches) {
    // The front graphic decides. If it is in no scroll view, a list behind it does not move.
    if (const auto hit = TopmostAt(point)) {
        if (ScrollView* const view = hit->graphic->Object().GetComponentInParent<ScrollView>())
            view->ScrollBy(Vec2(notches, -notches) * WheelStep);
    }
}

} // namespace

std::vector<SceneObject*> Pointer::RaycastAll(Vec2 point) {
    std::vector<SceneObject*> hits;
    for (const ShownGraphic& shown : Canvas::ShownGraphics()) {
        if (Hits(shown, point))
            hits.push_back(&shown.graphic->Object());
    }
    std::ranges::reverse(hits);
    return hits;
}

bool Pointer::Hits(const ShownGraphic& shown, Vec2 point) {
    const Graphic& graphic = *shown.graphic;
    // The bounds are upright on the screen, so those of a turned graphic have empty corners; the
    // test in its own space rules these out.
    return graphic.IsRaycastTarget() && shown.state.blocksRaycasts && shown.bounds.Contains(point) &&
           graphic.Rectangle().LocalRect().Contains(ScreenToLocal(graphic.Object(), point));
}

SceneObject* Pointer::PressTargetOf(const Graphic& graphic) {
    return PressReceivers(graphic).Object();
}

void Pointer::Dispatch() {
    std::optional<Touch>& touch = *currentTouch;
    const Vec2 position = Input::PointerPosition();

    if (Input::WentDown()) {
        // A new press can come before the old touch was ended. That one is cancelled first, and is
        // out of `currentTouch` by the time its handlers run.
        if (touch)
            std::exchange(touch, std::nullopt)->End(true);
        if (const auto hit = TopmostAt(position))
            touch.emplace(*hit, position).Begin();
    } else if (touch) {
        // Moves before it ends, so the last position counts for the drag and for the click.
        touch->MoveTo(position);
        if (!Input::IsHeld())
            std::exchange(touch, std::nullopt)->End(Input::Phase() != TouchPhase::Ended);
    } else if (Input::Wheel() != 0) {
        TurnWheel(position, Input::Wheel());
    }
}

} // namespace pindra::engine
