#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/Basics.h"

namespace pindra::scenes {

namespace placing {

void MoveTo(RectTransform& rectangle, Vec2 anchor, Vec2 ownPoint, Vec2 offset);
void Resize(RectTransform& rectangle, Vec2 size);
void SetWidth(RectTransform& rectangle, float width);
void Place(RectTransform& rectangle, const Placement& placement);
void MakeFlexible(RectTransform& rectangle, float share);
void IgnoreLayout(RectTransform& rectangle);

} // namespace placing

// An element that was just built, by its main component. It is for the template that builds it, not for keeping.
// A label follows its text until it is given a size; from then on the text shrinks to fit.
template <class T = RectTransform>
class Node {
public:
    Node(T& component) : _component(&component) {}

    T& operator*() const { return *_component; }
    T* operator->() const { return _component; }
    SceneObject& Object() const { return _component->Object(); }
    RectTransform& Rectangle() const { return Object().template RequireComponent<RectTransform>(); }

    // As a parent.
    operator SceneObject&() const { return Object(); }

    // As a view's part: the object, or any component on it.
    template <class Part>
    operator Ref<Part>() const {
        if constexpr (std::same_as<Part, SceneObject>)
            return Object();
        else if constexpr (std::derived_from<T, Part>)
            return _component;
        else
            return Object().template RequireComponent<Part>();
    }

    // Inside the parent, against that corner or edge: `At(Anchor::TopRight, {-40, -40})`.
    Node At(Vec2 anchor, Vec2 offset = Vec2(0)) const { return Do(placing::MoveTo, anchor, anchor, offset); }

    // With its middle on that point of the parent, as a badge sits on a corner.
    Node On(Vec2 anchor, Vec2 offset = Vec2(0)) const { return Do(placing::MoveTo, anchor, Anchor::Centre, offset); }

    Node Size(Vec2 size) const { return Do(placing::Resize, size); }
    Node Width(float width) const { return Do(placing::SetWidth, width); }
    Node Fill(Insets insets = {}) const { return Place(Placement::Fill(insets)); }
    Node Place(const Placement& placement) const { return Do(placing::Place, placement); }

    // In a row or column of a fixed size: takes a share of the room that is left.
    Node Flexible(float share = 1) const { return Do(placing::MakeFlexible, share); }

    // In a row or column: keeps its own place.
    Node Floating() const { return Do(placing::IgnoreLayout); }

    Node Hidden() const {
        Object().SetActive(false);
        return *this;
    }

    Node Named(std::string name) const {
        Object().SetName(std::move(name));
        return *this;
    }

    // Adds a component: `With<CanvasGroup>()`, `With<Pulse>()`.
    template <class Added, class... Args>
    Node With(Args&&... args) const {
        Object().template AddComponent<Added>(std::forward<Args>(args)...);
        return *this;
    }

private:
    template <class Action, class... Args>
    Node Do(Action action, const Args&... args) const {
        action(Rectangle(), args...);
        return *this;
    }

    T* _component;
};

} // namespace pindra::scenes
