/*
 * Sends each new press either to the hinge under it or, with the hammer armed, to a plate. A flag
 * set by the win and lose events, and cleared by keep playing and a level load, holds presses back
 * while a verdict stands. The hammer's mode is kept by GameManager and leaves Armed before a plate
 * is sought, so one arming gives one strike and the next press is a regular tap.
 */
#include "gameplay/input/InputController.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Pointer.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Plate.h"
#include "gameplay/core/GameEvent.h"
#include "gameplay/flow/GameManager.h"

namespace pindra::gameplay {
namespace {

constexpr float PickDistance = 100;
constexpr float HammerRadius = 0.1f;

// The board's camera looks straight along z.
const Collider* NearestHit(const Ray& ray, std::string_view layer) {
    // With the view along z, x and y are the same all along the ray, so a point test over a span
    // of z serves as the ray cast. The first hit is taken as the nearest.
    const auto hits = Physics::OverlapPoint(ray.origin, {Layers::Mask(layer), ray.origin.z, ray.At(PickDistance).z});
    return hits.empty() ? nullptr : hits.front();
}

} // namespace

void InputController::OnCreate() {
    GameEvent::Win->Subscribe(*this, [this] { _isVerdictGiven = true; });
    GameEvent::Lose->Subscribe(*this,
                               [this](std::string_view, bool, std::span<const BoostType>) { _isVerdictGiven = true; });
    GameEvent::KeepPlaying->Subscribe(*this, [this](std::string_view) { _isVerdictGiven = false; });
    GameEvent::LevelLoad->Subscribe(*this, [this](int, bool) { _isVerdictGiven = false; });
}

void InputController::OnFrame() {
    if (Input::WentDown() && !_isVerdictGiven && !IsInputOverUI(Input::PointerPosition()))
        CheckInput(Input::PointerPosition());
}

bool InputController::IsInputOverUI(Vec2 position) {
    return Pointer::IsOverUI(position);
}

void InputController::CheckInput(Vec2 position) {
    if (GameManager::HammerMode() == HammerState::Armed) {
        GameManager::SetHammerMode(HammerState::Striking);
        HammerInput(position);
    } else {
        RegularInput(position);
    }
}

void InputController::RegularInput(Vec2 position) {
    const Camera* const camera = _cam ? _cam.Get() : Camera::Main();
    if (!camera)
        return;

    const Ray ray = camera->ScreenPointToRay(position);
    // The additional layer is asked only when the main one has no hit, so a main collider wins
    // even over an additional one that lies nearer.
    const Collider* hit = NearestHit(ray, BoardLayers::MainCollider);
    if (!hit)
        hit = NearestHit(ray, BoardLayers::AdditionalCollider);
    // The collider may sit on a child of the hinge's object.
    if (Hinge* const hinge = hit ? hit->Object().GetComponentInParent<Hinge>() : nullptr)
        hinge->HingeSelected();
}

void InputController::HammerInput(Vec2 position) {
    // Being static, this cannot use the camera given to the constructor.
    const Camera* const camera = Camera::Main();
    if (!camera)
        return;

    const Vec2 point = camera->ScreenToWorldPoint(Vec3(position, 0));
    if (Plate* const plate = Plate::HighestAt(point, HammerRadius))
        plate->Fracture(Vec3(point, 0));
}

} // namespace pindra::gameplay
