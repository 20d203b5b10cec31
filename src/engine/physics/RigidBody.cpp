#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace pindra::engine {
namespace {

float ShortestTurn(float radians) {
    return std::remainder(radians, 2 * std::numbers::pi_v<float>);
}

// Smaller differences are the rounding of a change of parent, which must not disturb the simulation.
bool IsElsewhere(const Pose& a, const Pose& b) {
    constexpr float Rounding = 1e-4f;
    return glm::distance(a.position, b.position) > Rounding ||
           (a.radians != b.radians && std::abs(ShortestTurn(a.radians - b.radians)) > Rounding);
}

// How long a body that hangs from its pin counts as leaning on what it last touched; longer once it has swung for a
// good while and still meets its neighbour, which holds it back rather than flinging it off again and again.
constexpr Seconds LeaningMemory = 0.1s;
constexpr Seconds LongLeaningMemory = 1s;
constexpr Seconds LongSwing = 1s;

Pose PoseOf(const b2Body& body) {
    return {FromNative(body.GetPosition()), body.GetAngle()};
}

} // namespace

RigidBody::~RigidBody() {
    OnDestroy(); // Not called yet if only a joint ever woke the body.
}

void RigidBody::SetType(BodyType type) {
    if (std::exchange(_type, type) != type && _body)
        Reconfigure();
}

void RigidBody::SetDamping(float damping) {
    MarkDue();
    _damping = std::max(damping, 0.0f);
    if (_body) {
        _body->SetLinearDamping(_damping);
        _body->SetAngularDamping(_damping);
    }
}

void RigidBody::SetGravityScale(float scale) {
    MarkDue();
    _gravityScale = scale;
    if (_body)
        _body->SetGravityScale(scale);
}

b2RevoluteJoint* RigidBody::SinglePin() const {
    if (!_body || _body->GetType() != b2_dynamicBody)
        return nullptr;
    b2RevoluteJoint* pin = nullptr;
    for (const b2JointEdge* edge = _body->GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetType() != e_revoluteJoint ||
            OwnerOf<Joint>(*edge->joint).PartnerOf(*this).Type() != BodyType::Static)
            continue;
        if (pin)
            return nullptr;
        pin = static_cast<b2RevoluteJoint*>(edge->joint);
    }
    return pin;
}

// A pendulum: the pull on its centre over its inertia about the pin.
bool RigidBody::SetSwing(const Swing& swing) {
    b2RevoluteJoint* const pin = SinglePin();
    if (!pin)
        return false;

    const float mass = _body->GetMass();
    const float arm = b2Distance(_body->GetWorldCenter(), pin->GetAnchorA());
    const b2Vec2 centre = _body->GetLocalCenter();
    const float inertia = _body->GetInertia() - mass * b2Dot(centre, centre) + mass * arm * arm;
    const float gravity = _body->GetWorld()->GetGravity().Length();
    const float own = inertia > 0 ? std::sqrt(gravity * mass * arm / inertia) : 0;

    // One that all but balances on its pin has little to swing it, and turns only about as far as it was spun. Pulled
    // harder still, it would strain the solver for nothing.
    constexpr float MostScale = 100;
    constexpr float LeastDampedFrequency = 6;
    const float scale = own > 0 ? std::clamp(swing.frequency * swing.frequency / (own * own), 1.0f, MostScale) : 1;
    _hanging = Hanging{.gravityScale = scale,
                       .damping = 2 * swing.dampingRatio * std::max(own * std::sqrt(scale), LeastDampedFrequency),
                       .toppleDamping = 2 * swing.dampingRatio * LeastDampedFrequency,
                       .grip = swing.pinFriction * scale * gravity * mass * arm,
                       .settleAfter = swing.settleAfter,
                       .clearFor = LeaningMemory};
    SetGravityScale(scale);
    SetDamping(_hanging->damping);
    pin->SetMotorSpeed(0);
    pin->SetMaxMotorTorque(0);
    pin->EnableMotor(true);
    Hang();
    return true;
}

// The pin grips it only once it hangs below: standing above it, it would stay there. Gravity pulls it harder only while
// it swings free: pressed that hard against a neighbour, it would tremble for ever. It counts as leaning for a moment
// after it last touched one, or gravity would fling it back against it as soon as they parted, and again, for ever.
void RigidBody::Hang() {
    b2RevoluteJoint* const pin = _hanging ? SinglePin() : nullptr;
    if (!pin) {
        _hanging.reset();
        return;
    }

    Hanging& hanging = *_hanging;
    if (!hanging.isGripped)
        hanging.isGripped = b2Dot(_body->GetWorldCenter() - pin->GetAnchorA(), _body->GetWorld()->GetGravity()) > 0;
    bool isTouching = false;
    for (const b2ContactEdge* edge = _body->GetContactList(); edge && !isTouching; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        isTouching = contact.IsTouching() && contact.IsEnabled() && !contact.GetFixtureA()->IsSensor() &&
                     !contact.GetFixtureB()->IsSensor();
    }
    if (_body->IsAwake()) {
        hanging.clearFor = isTouching ? 0s : hanging.clearFor + Time::PhysicsStep;
        if (hanging.isGripped || IsLeaning())
            hanging.swungFor += Time::PhysicsStep; // Not while it topples from above its pin.
    }

    constexpr float MostLeaningScale = 4;
    // What is left of its turning once it has swung long enough: a hundredth after a quarter of a second. A swing or
    // a slide that is still under way goes on as it would.
    constexpr float SettlingDamping = 20;
    constexpr float SettlingTurn = 1; // In radians a second.
    const float scale = IsLeaning() ? std::min(hanging.gravityScale, MostLeaningScale) : hanging.gravityScale;
    float damping = hanging.damping * std::sqrt(scale / hanging.gravityScale);
    if (!hanging.isGripped && !IsLeaning())
        damping = std::min(damping, hanging.toppleDamping);
    else if (hanging.swungFor >= hanging.settleAfter && std::abs(_body->GetAngularVelocity()) < SettlingTurn)
        damping = std::max(damping, SettlingDamping);
    if (scale != _gravityScale)
        SetGravityScale(scale);
    if (damping != _damping)
        SetDamping(damping);
    pin->SetMaxMotorTorque(hanging.isGripped ? hanging.grip * scale / hanging.gravityScale : 0);
}

bool RigidBody::IsLeaning() const {
    return _hanging && _hanging->clearFor < (_hanging->swungFor >= LongSwing ? LongLeaningMemory : LeaningMemory);
}

void RigidBody::SetVelocity(Vec2 velocity) {
    Native().SetLinearVelocity(ToNative(velocity));
}

float RigidBody::AngularVelocity() const {
    return _body ? glm::degrees(_body->GetAngularVelocity()) : 0;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    Native().SetAngularVelocity(glm::radians(degreesPerSecond));
}

bool RigidBody::IsMoving() const {
    return _body && _body->IsEnabled() && _body->GetType() != b2_staticBody && _body->IsAwake() && _stillFor < 1s;
}

void RigidBody::OnEnable() {
    MarkDue();
    Native().SetEnabled(true);
    _body->SetAwake(true);
}

void RigidBody::OnDisable() {
    _body->SetEnabled(false);
}

void RigidBody::OnDestroy() {
    if (!_body)
        return;
    while (b2JointEdge* const edge = _body->GetJointList())
        OwnerOf<Joint>(*edge->joint).Detach();
    while (b2Fixture* const fixture = _body->GetFixtureList())
        OwnerOf<Collider>(*fixture).Detach();
    _simulation->Native().DestroyBody(std::exchange(_body, nullptr));
    _simulation->Remove(*this);
}

// Whoever asks for the body may change it.
b2Body& RigidBody::Native() {
    if (!_body) {
        _simulation = Simulation::For(Object());
        _beforeStep = _shown = Pose::Of(&Object(), _simulation->Origin());

        b2BodyDef definition;
        definition.position = ToNative(_shown.position);
        definition.angle = _shown.radians;
        definition.linearDamping = definition.angularDamping = _damping;
        definition.gravityScale = _gravityScale;
        definition.enabled = IsActiveAndEnabled();
        _body = _simulation->Native().CreateBody(&definition);
        _simulation->Add(*this);
        WatchPose();
        Reconfigure();
    }
    MarkDue();
    return *_body;
}

void RigidBody::Reconfigure() {
    MarkDue();
    _stillFor = 0s;
    _hanging.reset();
    const bool isFree = _type == BodyType::Dynamic && !IsPinned();
    _body->SetType(isFree ? b2_dynamicBody : _type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody);
    if (isFree)
        UpdateMass();
}

// Left to the solver, such a body would sag and tremble.
bool RigidBody::IsPinned() const {
    std::optional<b2Vec2> firstPin;
    for (b2JointEdge* edge = _body->GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetType() != e_revoluteJoint ||
            OwnerOf<Joint>(*edge->joint).PartnerOf(*this).Type() != BodyType::Static)
            continue;
        const b2Vec2 pin = edge->joint->GetAnchorA();
        if (!firstPin)
            firstPin = pin;
        else if (b2Distance(*firstPin, pin) > b2_linearSlop)
            return true;
    }
    return false;
}

// From the outlines and not from their pieces, of which the thinnest are left out.
void RigidBody::UpdateMass() {
    b2MassData total{};
    total.center.SetZero();
    const Collider* previous = nullptr;
    for (b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const Collider& collider = OwnerOf<Collider>(*fixture);
        if (fixture->IsSensor() || std::exchange(previous, &collider) == &collider)
            continue;
        const auto [area, centre, squaredGyrationRadius] = collider._mass;
        total.mass += area;
        total.center += area * ToNative(centre);
        // Box2D subtracts the centre's share again, and aborts should rounding leave nothing.
        total.I +=
            area * (std::max(squaredGyrationRadius, 1e-4f * glm::dot(centre, centre)) + glm::dot(centre, centre));
    }
    if (total.mass > 0)
        total.center *= 1 / total.mass;
    _body->SetMassData(&total);
}

void RigidBody::MarkDue() {
    _isDue = true;
    if (_simulation)
        _simulation->Stir();
}

bool RigidBody::IsResting() const {
    return _isSettled && !_isDue && IsStill();
}

void RigidBody::PrepareStep() {
    _isDue = _isSettled = false;
    const bool wasStill = IsStill();
    if (!_body->IsEnabled()) {
        Settle(wasStill);
        return;
    }

    const Pose placed = Pose::Of(&Object(), _simulation->Origin());
    if (_type == BodyType::Kinematic) {
        const Pose now = PoseOf(*_body);
        const float rate = IsElsewhere(placed, now) ? static_cast<float>(1s / Time::PhysicsStep) : 0;
        _body->SetLinearVelocity(ToNative((placed.position - now.position) * rate));
        _body->SetAngularVelocity(ShortestTurn(placed.radians - now.radians) * rate);
        _shown = placed;
    } else if (IsElsewhere(placed, _shown)) {
        _body->SetTransform(ToNative(placed.position), placed.radians);
        _body->SetAwake(true);
        _shown = placed;
    }
    _beforeStep = PoseOf(*_body);
    NoteStillness();
    Hang();
    Settle(wasStill);
}

// A body that is wedged between others never falls asleep, however little it moves. One that hangs from its pin moves
// only as it turns, and its far end shifts much for a hair of turn: pressed against a neighbour it may rock so by a
// fraction of a degree for ever, or creep along it as the solver parts them, so it is put to sleep once it has turned
// slowly for a moment, or once it has swung long enough, has trembled within a degree or two, as it would come to
// rest. Not while it stands balanced above its pin with nothing to lean on, as it is about to topple. Put to sleep
// against a neighbour that still moves, it is woken again, and rests once both do.
void RigidBody::NoteStillness() {
    constexpr float Tremble = 0.01f;         // In units and in radians.
    constexpr float SettledTremble = 0.035f; // In radians, once it has swung long enough: 2 degrees.
    constexpr float SlowTurn = 0.1f;         // In radians a second: 6 degrees.
    constexpr Seconds HangingRest = 0.1s;
    const bool isHanging = _hanging && (_hanging->isGripped || IsLeaning());
    const float tremble = isHanging && _hanging->swungFor >= _hanging->settleAfter ? SettledTremble : Tremble;
    const bool isStill = (isHanging && std::abs(_body->GetAngularVelocity()) < SlowTurn) ||
                         ((isHanging || glm::distance(_beforeStep.position, _stillAt.position) < Tremble) &&
                          std::abs(_beforeStep.radians - _stillAt.radians) < tremble);
    if (_body->IsAwake() && isStill) {
        _stillFor += Time::PhysicsStep;
        if (isHanging && _stillFor >= HangingRest)
            _body->SetAwake(false);
    } else {
        _stillAt = _beforeStep;
        _stillFor = 0s;
    }
}

// Its world matrix is read so that the next placing of its object is heard of.
bool RigidBody::IsStill() const {
    return !_body->IsEnabled() || _body->GetType() == b2_staticBody || !_body->IsAwake();
}

// Only once it has been prepared while it was still: the step that puts it to sleep leaves its record of stillness,
// and perhaps its damping, to be set on the next.
void RigidBody::Settle(bool wasStill) {
    if (!wasStill || !IsStill())
        return;
    const Pose now = PoseOf(*_body);
    _isSettled = _type != BodyType::Dynamic || !_body->IsEnabled() ||
                 (now.position == _shown.position && now.radians == _shown.radians);
    if (_isSettled)
        Object().LocalToWorld();
}

void RigidBody::Show(float stepFraction) {
    if (_type != BodyType::Dynamic || !_body->IsEnabled())
        return;

    const Pose now = PoseOf(*_body);
    const Pose pose{Lerp(_beforeStep.position, now.position, stepFraction),
                    Lerp(_beforeStep.radians, now.radians, stepFraction)};
    if (pose.position == _shown.position && pose.radians == _shown.radians)
        return;

    SceneObject& object = Object();
    if (IsElsewhere(Pose::Of(&object, _simulation->Origin()), _shown))
        return; // Placed since the last step; the next one follows.

    const Pose parent = Pose::Of(object.Parent(), _simulation->Origin());
    object.SetLocalPosition(Vec3(parent.Unapply(pose.position), object.LocalPosition().z));
    object.SetLocalRotation(glm::angleAxis(pose.radians - parent.radians, Vec3(0, 0, 1)));
    _shown = pose;
}

} // namespace pindra::engine
