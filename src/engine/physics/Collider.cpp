/*
 * Gives colliders their Box2D fixtures on a `RigidBody`, and tests them against circles without
 * the physics engine. Enabling lists a collider and, if it takes part in physics, adds its
 * fixtures and looks for others it already lies inside; disabling undoes the listing and the
 * fixtures. Subclasses supply the overlap test in local space and the fixtures with their mass,
 * while `Pushes` tells whether two colliders may push each other.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Polygon.h"
#include "engine/core/RunLocal.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Simulation.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace pindra::engine {
namespace {

RunLocal<std::vector<Collider*>> enabledColliders;

// Filled in by hand: `b2PolygonShape::Set` welds close corners, and aborts when fewer than three are left.
b2PolygonShape ShapeOf(const std::vector<Vec2>& piece) {
    b2PolygonShape shape;
    // The shape has room for `b2_maxPolygonVertices` corners, the limit that `PolygonCollider`
    // passes when it cuts its outline.
    shape.m_count = static_cast<int>(piece.size());
    shape.m_centroid = ToNative(Polygon::Centroid(piece));
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec2 along = glm::normalize(piece[(i + 1) % piece.size()] - piece[i]);
        shape.m_vertices[i] = ToNative(piece[i]);
        // The edge turned a quarter clockwise, which points outward only if the corners run
        // counterclockwise: a bottom edge along (1, 0) gives (0, -1).
        shape.m_normals[i] = {along.y, -along.x};
    }
    return shape;
}

// By more than two outlines that were drawn edge to edge.
bool AreInsideOneAnother(const b2Fixture& first, const b2Fixture& second) {
    constexpr float Depth = 0.05f;
    if (first.GetType() != b2Shape::e_polygon || second.GetType() != b2Shape::e_polygon)
        return false;

    const b2Transform& firstPose = first.GetBody()->GetTransform();
    const b2Transform& secondPose = second.GetBody()->GetTransform();
    b2Manifold contact;
    b2CollidePolygons(&contact, static_cast<const b2PolygonShape*>(first.GetShape()), firstPose,
                      static_cast<const b2PolygonShape*>(second.GetShape()), secondPose);
    b2WorldManifold measured;
    // Radii of 0 measure between the bare outlines, leaving out the thin skin that Box2D puts
    // around polygons. Without contact points, the range below is empty and the answer is false.
    measured.Initialize(&contact, firstPose, 0, secondPose, 0);
    return std::any_of(measured.separations, measured.separations + contact.pointCount,
                       [](float separation) { return separation < -Depth; });
}

} // namespace

bool Collider::Overlaps(Vec2 centre, float radius) const {
    const Mat4& toWorld = Object().LocalToWorld();
    const Vec2 right = toWorld[0], up = toWorld[1], offset = centre - Vec2(toWorld[3]);
    // Dividing by the squared scale undoes both the rotation's axes and the scale, provided that
    // the axes are perpendicular and equally long. At scale 2, an offset of 4 to the right gives 4
    // * 2 / 4 = 2, and a radius of 3 becomes 1.5. At scale 0 nothing overlaps, and nothing is
    // divided.
    const float squaredScale = glm::dot(right, right);
    return squaredScale > 0 && OverlapsLocal(Vec2(glm::dot(offset, right), glm::dot(offset, up)) / squaredScale,
                                             radius / std::sqrt(squaredScale));
}

std::span<Collider* const> Collider::AllEnabled() {
    return *enabledColliders;
}

void Collider::SetPushing(bool isPushing) {
    if (std::exchange(_isPushing, isPushing) == isPushing)
        return;
    if (_body)
        _body->MarkDue(); // For the bodies that it wakes, and its contacts to filter again.
    for (b2Fixture* const fixture : _fixtures) {
        // Box2D does not move sleeping bodies, so one resting on this collider would hang in place
        // after the support is gone.
        fixture->GetBody()->SetAwake(true);
        for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
            const b2Contact& contact = *edge->contact;
            // The list has the contacts of the whole body, so those of its other fixtures are
            // passed over.
            if (contact.IsTouching() && (contact.GetFixtureA() == fixture || contact.GetFixtureB() == fixture))
                edge->other->SetAwake(true);
        }
        fixture->Refilter();
    }
}

void Collider::AddFixture(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = _options.friction;
    definition.isSensor = _options.isTrigger;
    // The fixture points back to its collider, which therefore has to outlive it.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixtures.push_back(_body->Native().CreateFixture(&definition));
}

void Collider::OnEnable() {
    enabledColliders->push_back(this);
    // A collider that is neither in a group nor a trigger stays listed for overlap tests but gets
    // no fixtures.
    if (_options.group == 0 && !_options.isTrigger)
        return;

    _body = Object().GetComponentInParent<RigidBody>();
    if (!_body)
        return;
    _body->Native();
    const float bodyScale = Pose::Of(&_body->Object(), _body->_simulation->Origin()).scale;
    const Pose local = Pose::Of(&Object(), &_body->Object());
    // Box2D bodies have no scale, so it is worked into the fixtures: on a body of scale 2, a
    // collider at (3, 0) with scale 0.5 goes to (6, 0) with scale 1.
    _mass = AddFixtures({local.position * bodyScale, local.radians, local.scale * bodyScale});
    _body->Reconfigure();
    FindEntangled();
}

// Compares poses as they are at the time of the call, and writes only this collider's list, not
// the other's.
void Collider::FindEntangled() {
    _entangled.clear();
    for (const Collider* const other : AllEnabled()) {
        // The test for fixtures comes first: only a collider that has some is sure to have the
        // body that the later tests read.
        if (other->_fixtures.empty() || other->Group() != Group() || other->_body == _body ||
            other->_body->_simulation != _body->_simulation)
            continue;
        const auto isInsideOther = [&](const b2Fixture* own) {
            return std::ranges::any_of(other->_fixtures,
                                       [&](const b2Fixture* piece) { return AreInsideOneAnother(*own, *piece); });
        };
        if (std::ranges::any_of(_fixtures, isInsideOther))
            _entangled.emplace_back(other);
    }
}

bool Collider::Pushes(const Collider& other) const {
    // Both lists are searched, as only the collider that looked has the pair in its list. So the
    // answer is the same whichever of the two is asked.
    return _isPushing && other._isPushing && Group() == other.Group() &&
           std::ranges::count(_entangled, Ref(&other)) == 0 && std::ranges::count(other._entangled, Ref(this)) == 0;
}

void Collider::OnDisable() {
    std::erase(*enabledColliders, this);
    Detach();
}

void Collider::Detach() {
    // Without fixtures there may be no body either, so this must come before `_body` is used. It
    // also makes a second call harmless.
    if (_fixtures.empty())
        return;
    // The list is emptied first, as destroying a fixture can report ended contacts to a listener
    // while the loop still runs.
    for (b2Fixture* const fixture : std::exchange(_fixtures, {}))
        _body->Native().DestroyFixture(fixture);
    _body->Reconfigure();
}

bool CircleCollider::OverlapsLocal(Vec2 centre, float radius) const {
    return glm::length(centre) <= _radius + radius;
}

Collider::Mass CircleCollider::AddFixtures(const Pose& onBody) {
    b2CircleShape shape;
    shape.m_p = ToNative(onBody.position);
    // A circle scaled down to nothing keeps a small radius, and its mass below is taken from that
    // same radius.
    shape.m_radius = std::max(_radius * onBody.scale, b2_linearSlop);
    AddFixture(shape);
    const float squaredRadius = shape.m_radius * shape.m_radius;
    // Area, centre and squared radius of gyration, which for a disc is half the squared radius: a
    // radius of 2 gives 2.
    return {std::numbers::pi_v<float> * squaredRadius, onBody.position, squaredRadius / 2};
}

PolygonCollider::PolygonCollider(std::span<const Vec2> outline, const ColliderOptions& options)
    : Collider(options), _outline(Polygon::Tidied(outline)), _localBounds(Polygon::Bounds(outline)) {
    if (!Polygon::IsSimple(_outline))
        throw std::invalid_argument("A collider's outline must enclose an area and not cross itself");
}

Rect PolygonCollider::Bounds() const {
    std::vector<Vec2> corners;
    corners.reserve(_outline.size());
    // Turning the corners themselves gives a tighter box than turning the local bounds would.
    for (const Vec2& corner : _outline)
        corners.emplace_back(Object().TransformPoint(Vec3(corner, 0)));
    return Polygon::Bounds(corners);
}

bool PolygonCollider::OverlapsLocal(Vec2 centre, float radius) const {
    // The box is never farther away than the outline in it, so this cheap test rules out distant
    // circles first. A centre inside the box has distance 0 and leaves the decision to the
    // outline.
    return glm::distance(centre, glm::clamp(centre, _localBounds.min, _localBounds.max)) <= radius &&
           Polygon::SignedDistance(_outline, centre) <= radius;
}

Collider::Mass PolygonCollider::AddFixtures(const Pose& onBody) {
    std::vector<Vec2> corners;
    corners.reserve(_outline.size());
    for (const Vec2& corner : _outline)
        corners.push_back(onBody.Apply(corner));

    for (const std::vector<Vec2>& piece : Polygon::ConvexPieces(corners, b2_maxPolygonVertices)) {
        // Slivers with next to no area get no fixture.
        if (Polygon::SignedArea(piece) > b2_linearSlop * b2_linearSlop)
            AddFixture(ShapeOf(piece));
    }
    // Measured on the whole outline, so the slivers left out above do not change the mass.
    return {std::abs(Polygon::SignedArea(corners)), Polygon::Centroid(corners),
            Polygon::SquaredGyrationRadius(corners)};
}

} // namespace pindra::engine
