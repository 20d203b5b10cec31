#include "gameplay/board/Plate.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "framework/logging/VosselLog.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/helpers/TransformHelpers.h"
#include "gameplay/levels/LevelDescriptor.h"
#include "gameplay/levels/LevelManager.h"

#include <algorithm>

namespace pindra::gameplay {
namespace {

// A plate left on one screw swings down like a short pendulum, a little past where it would hang and back, and the
// screw holds it there: so it is at rest within half a second, before the player's next tap is judged against it,
// however long it is, and whatever it swings against. A free one falls almost unchecked.
constexpr RigidBody::Swing Hanging{.frequency = 24, .dampingRatio = 0.4f, .pinFriction = 0.15f, .settleAfter = 0.25s};
constexpr float FallingDamping = 0.4f;

constexpr Seconds FractureTime = 0.15s;

void PlayEffect(SceneObject& parent, const Template& build, Vec3 position, Color color, float scale) {
    if (!build)
        return;
    parent.Instantiate("Effect", [&](SceneObject& effect) {
        build(effect);
        effect.SetPosition(position);
        effect.SetLocalScale(effect.LocalScale() * scale);
        effect.RequireComponent<ParticleSystem>().SetStartColor(color);
    });
}

} // namespace

std::vector<Plate*> Plate::DrawnOver(Vec2 centre, float radius, float maxDepth) {
    std::vector<Plate*> plates;
    for (const Collider* const face : Collider::AllEnabled()) {
        Plate* const plate = face->Object().GetComponent<Plate>();
        if (plate && face->Object().Position().z <= maxDepth && plate->IsDrawnOver(*face, centre, radius))
            plates.push_back(plate);
    }
    return plates;
}

// Without the list of `DrawnOver`: a waiting bomb asks this every frame while plates move.
Plate* Plate::HighestAt(Vec2 centre, float radius) {
    Plate* highest = nullptr;
    for (const Collider* const face : Collider::AllEnabled()) {
        Plate* const plate = face->Object().GetComponent<Plate>();
        if (plate && plate->LayerNumber() > 0 && (!highest || plate->LiesOver(*highest)) &&
            plate->IsDrawnOver(*face, centre, radius))
            highest = plate;
    }
    return highest;
}

// Plates of one layer lie at one depth, and the face that was made later is drawn later.
bool Plate::LiesOver(const Plate& other) const {
    if (LayerNumber() != other.LayerNumber())
        return LayerNumber() > other.LayerNumber();
    return _parts.front->CreationNumber() > other._parts.front->CreationNumber();
}

// The side is the face moved by the offset of the back's picture.
bool Plate::IsDrawnOver(const Collider& face, Vec2 centre, float radius) const {
    const Back* const side = _parts.back ? _parts.back->Object().GetComponent<Back>() : nullptr;
    return face.Overlaps(centre, radius) || (side && face.Overlaps(centre - Vec2(side->Offset()), radius));
}

SceneObject* Plate::GetLevelRootTransform() const {
    if (const Ref<LevelManager> loader = LevelManager::Instance(); loader && loader->CurrentLevel())
        return &loader->CurrentLevel()->Object();
    const LevelDescriptor* const level = Object().GetComponentInParent<LevelDescriptor>();
    return level ? &level->Object() : nullptr;
}

void Plate::OnStart() {
    // A level that is replaced in its very first frame must not hand its hinges to the next one.
    if (const auto* const level = Object().GetComponentInParent<LevelDescriptor>();
        level && level->Object().IsDestroyPending())
        return;

    SceneObject* const root = GetLevelRootTransform();
    for (Hinge* const hinge : Object().GetComponentsInChildren<Hinge>()) {
        _hinges.emplace_back(hinge);
        hinge->Joint().Connect(Body());
        hinge->Object().SetParent(root);
        hinge->SetPlate(*this);
    }
}

bool Plate::IsHeld() const {
    return std::ranges::any_of(_hinges, [](const Ref<Hinge>& hinge) { return hinge && hinge->Joint().IsEnabled(); });
}

// A plate that came to rest on another of its layer would hide the screws beneath it for good.
void Plate::Loosen() {
    RigidBody& body = Body();
    body.SetType(BodyType::Dynamic);
    if (IsHeld()) {
        body.SetSwing(Hanging);
        return;
    }
    for (Collider* const collider : Object().GetComponentsInChildren<Collider>())
        collider->SetPushing(false);
    body.SetGravityScale(1);
    body.SetDamping(FallingDamping);
}

bool Plate::IsLoose() const {
    return !_hinges.empty() && !IsHeld() && !_isBreaking && Object().IsActiveInHierarchy();
}

bool Plate::IsMoving() const {
    return _isBreaking || Body().IsMoving();
}

void Plate::Fracture(Vec3 position) {
    if (std::exchange(_isBreaking, true))
        return;

    // Out of the simulation too, or the swelling plate would shove its neighbours.
    if (RigidBody* const body = Object().GetComponent<RigidBody>()) {
        body->SetType(BodyType::Static);
        body->SetEnabled(false);
    }
    GameEvent::SignalForVibration->Raise(VibratonSignalType::PlateFracture);

    SceneObject& parent = Object().Parent() ? *Object().Parent() : Scenes::Active();
    SceneObject& pivot = parent.CreateChild("p0");
    pivot.SetPosition({position.x, position.y, Object().Position().z});
    Object().SetParent(&pivot);

    const Color color = _parts.front->Tint().WithAlpha(1);
    _parts.front->SetTint(color);
    for (const Ref<Drawable>& picture : {_parts.front, _parts.back}) {
        Material material = _parts.fractureMaterial;
        material.SetRenderQueue(picture->CurrentMaterial().RenderQueue());
        material.SetTextureOffset("_Fracture", -Vec2(position));
        picture->SetSharedMaterial(Share(std::move(material)));
    }
    ShowFracture(0, pivot);
    Tweens::Progress(*this, FractureTime, [this, &pivot](float progress) { ShowFracture(progress, pivot); })
        .WithEase(Ease::OutQuad)
        .OwnedBy(pivot)
        .OnComplete([this, &pivot] { FractureComplete(pivot); });

    const float scale = EffectScale();
    PlayEffect(parent, _parts.hitFX, position, color, scale);
    PlayEffect(parent, _parts.breakFX, Object().Position(), color, scale);
}

void Plate::ShowFracture(float progress, SceneObject& pivot) {
    for (const Ref<Drawable>& picture : {_parts.front, _parts.back}) {
        Material& material = picture->OwnMaterial();
        material.SetFloat("_FractureWidth", progress);
        material.SetFloat("_Scl", 1 + 0.3f * progress);
        material.SetFloat("_Alpha", 1 - progress);
    }
    pivot.SetLocalScale(1 + 0.4f * progress);
}

void Plate::FractureComplete(SceneObject& pivot) {
    _isBreaking = false;
    GameManager::SetHammerMode(HammerState::Off);
    GameManager::SendBoosterResponse(BoosterId::BoosterHammer, true);
    pivot.SetLocalScale(1);
    pivot.SetActive(false);
}

float Plate::EffectScale() const {
    const auto* const collider = Object().GetComponent<PolygonCollider>();
    if (!collider)
        return 1;
    const Vec2 size = collider->Bounds().Size();
    const float shorterSide = std::min(size.x, size.y);
    const float scale = Clamp01(0.25f * shorterSide);
    VosselLog::LogFormat(">>> Box Size ({:.2f}, {:.2f}), min side => {}, fxScale = {}", size.x, size.y, shorterSide,
                         scale);
    return scale;
}

void FallingPlateDestroyer::OnCreate() {
    Object().RequireComponent<Collider>().TriggerEntered.Subscribe(*this,
                                                                   [](Collider& other) { other.Object().Destroy(); });
}

} // namespace pindra::gameplay
