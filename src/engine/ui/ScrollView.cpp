#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace pindra::engine {

namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.5f;
constexpr float FrictionBeyondEnd = 30;
constexpr float SpringRate = 12;
constexpr float VelocitySmoothing = 20;

// In canvas units.
constexpr float RestSpeed = 10;
constexpr float RestDistance = 0.5f;
constexpr float LongestOverpull = 400;

float Decay(float rate) {
    return std::exp(-rate * Time::RealDeltaSeconds());
}

Vec2 Clamp(Vec2 position, const Rect& range) {
    return glm::clamp(position, range.min, range.max);
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 position = Position();
    return {InverseLerp(range.max.x, range.min.x, position.x), 1 - InverseLerp(range.min.y, range.max.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect range = Range();
    StopMovement();
    MoveTo(glm::mix(range.max, range.min, position));
}

void ScrollView::ScrollIntoView(const RectTransform& item) {
    const RectTransform& viewport = Viewport();
    const auto corners = item.WorldCorners();
    const Vec2 min = viewport.Object().InverseTransformPoint(corners[0]);
    const Vec2 max = viewport.Object().InverseTransformPoint(corners[2]);
    ScrollBy(glm::max(viewport.LocalRect().min - min, Vec2(0)) + glm::min(viewport.LocalRect().max - max, Vec2(0)));
}

void ScrollView::ScrollBy(Vec2 shift) {
    StopMovement();
    MoveTo(Clamp(Position() + shift, Range()));
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDeltaSeconds();
    if (seconds <= 0)
        return;

    if (_isDragging) {
        const Vec2 measured = (Position() - std::exchange(_lastPosition, Position())) / seconds;
        _velocity = Lerp(measured, _velocity, Decay(VelocitySmoothing));
        return;
    }

    Vec2 position = Position() + _velocity * seconds;
    const Vec2 rest = Clamp(position, Range());
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = position[axis] - rest[axis];
        position[axis] = rest[axis] + (std::abs(beyond) > RestDistance ? beyond * Decay(SpringRate) : 0);
        _velocity[axis] *= Decay(beyond == 0 ? Friction : FrictionBeyondEnd);
        if (std::abs(_velocity[axis]) < RestSpeed)
            _velocity[axis] = 0;
    }
    MoveTo(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    _lastPosition = Position();
    _grabOffset = Position() - ScreenToLocal(Viewport().Object(), event.position - event.delta);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 wanted = ScreenToLocal(Viewport().Object(), event.position) + _grabOffset;
    const Vec2 rest = Clamp(wanted, Range());

    // Beyond an end the content follows less and less, like a rubber band.
    const Vec2 pull = (wanted - rest) / 2.0f;
    const Vec2 scrolls(IsHorizontal(), IsVertical());
    MoveTo(rest + scrolls * pull / (1.0f + glm::abs(pull) / LongestOverpull));
}

void ScrollView::MoveTo(Vec2 position) {
    SceneObject& content = Content().Object();
    content.SetLocalPosition(Vec3(position, content.LocalPosition().z));
}

Rect ScrollView::Range() const {
    const Rect& view = Viewport().LocalRect();
    const Vec2 scale = Content().Object().LocalScale();
    const Rect content{Content().LocalRect().min * scale, Content().LocalRect().max * scale};
    const Vec2 hidden = glm::max(content.Size() - view.Size(), Vec2(0));

    Rect range{Position(), Position()};
    if (IsHorizontal()) {
        range.max.x = view.min.x - content.min.x;
        range.min.x = range.max.x - hidden.x;
    }
    if (IsVertical()) {
        range.min.y = view.max.y - content.max.y;
        range.max.y = range.min.y + hidden.y;
    }
    return range;
}

} // namespace pindra::engine
