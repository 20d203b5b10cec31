/*
 * Simulates a rope as a row of beads joined by distance joints and turns it into a strip mesh.
 * Hang builds beads and attachments anew, Release lets go of an anchor, and the late frame redraws
 * while the first bead moves. Drawing samples a spline through the beads, so Hang must have run
 * before any point is asked for.
 */
#include "gameplay/rope/RopeChain.h"

#include <algorithm>

namespace pindra::gameplay {
namespace {

constexpr int Links = 8;
// Three quads to a link give 24 quads along 25 points, which rounds the bends between beads.
constexpr int Quads = 3 * Links;
constexpr float Damping = 2.5f;

} // namespace

void RopeChain::Hang(SceneObject& start, SceneObject& end, float length) {
    for (const Ref<RigidBody>& bead : std::exchange(_beads, {}))
        bead->Object().Destroy();
    // The attachments sit on children of the anchors, not on the beads, so they need removing
    // separately. They are empty before the first Hang.
    for (const Ref<DistanceJoint>& attachment : _attachments) {
        if (attachment)
            attachment->Object().Destroy();
    }

    const Vec2 from = Object().InverseTransformPoint(start.Position());
    const Vec2 to = Object().InverseTransformPoint(end.Position());
    const float span = glm::distance(from, to);
    // The extra half percent keeps the root below from going negative, and the floor keeps later
    // divisions by _length from meeting zero. A span of 4 with a length of 3 gives 4.02 and a sag
    // of about 0.17.
    _length = std::max({length, span * 1.005f, 0.01f});

    // Close to how it will hang, so that it only has to sway a little.
    const float sag = std::sqrt(3 * span * (_length - span) / 8);
    for (int i = 0; i <= Links; ++i) {
        const float t = static_cast<float>(i) / Links;
        SceneObject& object = Object().CreateChild("Bead");
        // A parabola that is 0 at both ends and the full sag at t = 0.5; at t = 0.25 it is three
        // quarters of it.
        object.SetLocalPosition(Vec3(Lerp(from, to, t) - Vec2(0, 4 * sag * t * (1 - t)), 0));
        auto& bead = object.AddComponent<RigidBody>();
        bead.SetDamping(Damping);
        // The new bead is not in the list yet, so back() is its neighbour.
        if (i > 0)
            object.AddComponent<DistanceJoint>(_beads.back(), _length / Links);
        _beads.emplace_back(bead);
    }

    const auto attach = [](SceneObject& anchor, Ref<RigidBody> bead) -> DistanceJoint& {
        // As a child of the anchor the grip moves with it, and IsAttachedTo and Release recognise
        // it by that parent.
        SceneObject& grip = anchor.CreateChild("Grip");
        grip.AddComponent<RigidBody>(BodyType::Kinematic);
        return grip.AddComponent<DistanceJoint>(bead, 0.02f);
    };
    _attachments = {attach(start, _beads.front()), attach(end, _beads.back())};
    RebuildMesh();
}

bool RopeChain::IsAttachedTo(const SceneObject& anchor) const {
    return std::ranges::any_of(_attachments, [&](const Ref<DistanceJoint>& attachment) {
        return attachment && attachment->IsEnabled() && attachment->Object().Parent() == &anchor;
    });
}

void RopeChain::Release(const SceneObject& anchor) {
    for (const Ref<DistanceJoint>& attachment : _attachments) {
        if (attachment && attachment->Object().Parent() == &anchor)
            attachment->SetEnabled(false);
    }

    // A flying screw would otherwise sling it off the top of the screen.
    for (const Ref<RigidBody>& bead : _beads)
        bead->SetVelocity({0, 0});
}

void RopeChain::OnLateFrame() {
    if (!_beads.empty() && _beads.front()->IsMoving())
        RebuildMesh();
}

// On a spline through the beads. An end that is held is drawn at its anchor, which the simulation trails by a step.
Vec2 RopeChain::PointAt(float bead) const {
    const auto at = [&](int index) -> Vec2 {
        // The spline asks for neighbours past both ends, and gets the end bead again.
        index = std::clamp(index, 0, Links);
        if (const auto& attachment = _attachments[index / Links];
            index % Links == 0 && attachment && attachment->IsEnabled())
            return Object().InverseTransformPoint(attachment->Object().Position());
        return _beads[index]->Object().LocalPosition();
    };
    const int i = static_cast<int>(bead);
    const float t = bead - static_cast<float>(i);
    const Vec2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // Passes through b at t = 0 and c at t = 1, so neighbouring pieces meet at the beads.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

void RopeChain::RebuildMesh() {
    std::array<Vec2, Quads + 1> points;
    // The cap leaves at least the middle fifth drawn on a short rope. A length of 2 with 0.3
    // hidden gives 0.15, so drawing runs from bead 1.2 to 6.8.
    const float hidden = std::min(_hiddenEnds / _length, 0.4f);
    for (int i = 0; i <= Quads; ++i)
        points[i] = PointAt(Links * Lerp(hidden, 1 - hidden, static_cast<float>(i) / Quads));

    const auto edge = [&](int i, float side) {
        const Vec2 along = points[std::min(i + 1, Quads)] - points[std::max(i - 1, 0)];
        // The floor avoids dividing by zero where neighbouring points coincide.
        const Vec2 across = Vec2(-along.y, along.x) / std::max(glm::length(along), 1e-4f);
        return Vertex{.position = Vec3(points[i] + across * (side * _width / 2), 0),
                      .uv = {_length / _width * static_cast<float>(i) / Quads, side}};
    };
    _mesh->Clear();
    for (int i = 0; i < Quads; ++i)
        _mesh->AddQuad(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1));
}

} // namespace pindra::gameplay
