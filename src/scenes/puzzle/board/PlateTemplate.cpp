/*
 * Builds a plate with its collider, face, side and holes, and in each hole the drilling, the hinge
 * and the screw. `BuildPlate` finishes the plate before it adds holes, numbering them on from
 * `firstHole`, so that no two holes of a level share a depth or a sorting order. Within a hole the
 * parts are made from the inside out, because `Screw`, `Hinge` and `Hole` each take references to
 * what was built before them.
 */
#include "scenes/puzzle/board/PlateTemplate.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/board/BoardLayers.h"
#include "gameplay/board/ColorPreset.h"
#include "gameplay/board/Hinge.h"
#include "gameplay/board/Hole.h"
#include "gameplay/board/Plate.h"
#include "gameplay/board/Screw.h"
#include "gameplay/helpers/TransformHelpers.h"
#include "scenes/puzzle/ScrewArt.h"
#include "scenes/puzzle/board/BoardEffects.h"
#include "scenes/puzzle/board/PlateMesh.h"

#include <numbers>

namespace pindra::scenes {
namespace {

using namespace gameplay;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float FingerRadius = 0.56f;
constexpr float PlateFriction = 0.08f;

// In board units. It must stay within the band of the side.
constexpr float PlateThickness = 0.085f;

// Plain on a phone's screen: the screw rattles in its hole for half a second, its head twisting to and fro as if it
// would not turn, or leaps twice against its rope. Both end where they began.
Animator& AddRefusals(SceneObject& hinge, SceneObject& screw, SceneObject& cross) {
    // Three full swings that die away, since `1 - t * t` reaches 0 at the end. The first peak, at
    // about t = 0.08, moves the screw by almost 0.2 and twists the head by almost 40 degrees. Both
    // objects lie below the hinge that holds the animator, so the references last as long as it
    // does.
    const auto rattle = [&screw, &cross](float t) {
        const float swing = std::sin(t * 6 * Pi) * (1 - t * t);
        screw.SetLocalPosition({0.2f * swing, 0, 0});
        screw.SetLocalScale(1 + 0.12f * std::sin(t * Pi));
        cross.SetLocalRotation(RotationZ(40 * swing));
    };
    const auto jump = [&screw, &cross](float t) {
        // The absolute value turns one sine wave into two leaps, the second one lower: 0.9 at t =
        // 0.25 and 0.7 at t = 0.75, or about 0.5 and 0.39 units up.
        const float height = std::abs(std::sin(t * 2 * Pi)) * (1 - 0.4f * t);
        // The factor `t * (1 - t)` is 0 at both ends and at most 0.25, so the sideways tug stays
        // below 0.075 units.
        const float tug = std::sin(t * 10 * Pi) * t * (1 - t);
        screw.SetLocalPosition({0.3f * tug, 0.55f * height, 0});
        screw.SetLocalScale(1 + 0.3f * height);
        cross.SetLocalRotation(RotationZ(50 * height));
    };

    auto& animator = hinge.AddComponent<Animator>();
    // Has no sample, so nothing here puts the screw back; any refusal added must itself end at
    // rest.
    animator.AddState({.name = "Idle"});
    animator.AddState({.name = Hinge::Forbidden, .duration = 0.5s, .sample = rattle});
    animator.AddState({.name = Hinge::Jump, .duration = 0.6s, .sample = jump});
    // Neither transition names a state to come from, so a refusal isn't tied to `Idle`.
    animator.AddTransition({.to = Hinge::Forbidden, .trigger = Hinge::Forbidden});
    animator.AddTransition({.to = Hinge::Jump, .trigger = Hinge::Jump});
    return animator;
}

// A mechanic is on when the level gives it a value, and the value is its start: a bomb of 5
// enables the bomb with 5 steps. Without a value the number is 0, and a missing shutter compares
// as not closed.
Hole::Settings SettingsOf(const HoleData& hole) {
    return {
        .colorType = hole.color,
        .screwType = hole.head,
        .enableShutter = hole.shutter.has_value(),
        .startShutterState = hole.shutter == ShutterState::closed,
        .enableIce = hole.ice.has_value(),
        .startIceParts = hole.ice.value_or(0),
        .enableBomb = hole.bomb.has_value(),
        .startBombStepsCount = hole.bomb.value_or(0),
    };
}

MeshRenderer& AddPicture(SceneObject& object, Mesh mesh, const PlateData& plate, BoardPart part) {
    auto& picture =
        object.AddComponent<MeshRenderer>(std::move(mesh), Share(Material("plate", RenderQueueOf(part, plate.layer))));
    // A plate with its own tint keeps it by taking `ColorType::None`; any other starts white and
    // leaves its colour type with `PlateColorChanger`, for when the level applies its colours.
    picture.SetTint(plate.tint.value_or(Color::White()));
    object.AddComponent<PlateColorChanger>(plate.tint ? ColorType::None : plate.color);
    return picture;
}

} // namespace

void BuildHole(SceneObject& object, const Hole::Settings& settings, int layer, int number) {
    SceneObject& drilling = object.CreateChild("Drilling");
    const Material drillingMaterial("sprite", RenderQueueOf(BoardPart::PlateFront, layer));
    // Shares the queue of the plate's face, so the sorting order is what puts the drilling on top
    // of it.
    drilling.AddComponent<SpriteRenderer>(Sprite("puzzle/board/hole"), Share(drillingMaterial)).SetSortingOrder(1);

    SceneObject& hingeObject = object.CreateChild("Hinge");
    hingeObject.SetLayer(Layers::Define(BoardLayers::MainCollider));
    hingeObject.AddComponent<RigidBody>(BodyType::Static);
    hingeObject.AddComponent<HingeJoint>();
    hingeObject.AddComponent<CircleCollider>(ScrewRadius);

    // The hinge has two circles on separate layers, so that a query can ask for the screw itself
    // or for the area around a finger's tap.
    SceneObject& margin = hingeObject.CreateChild("Margin");
    margin.SetLayer(Layers::Define(BoardLayers::AdditionalCollider));
    margin.AddComponent<CircleCollider>(FingerRadius);

    // Each screw has four sorting orders to itself, 0 to 3 for the first and 4 to 7 for the
    // second, so that the pieces of screws on one layer don't interleave.
    const ScrewPicture picture =
        BuildScrewPicture(hingeObject, 2 * ScrewRadius, RenderQueueOf(BoardPart::Screw, layer), 4 * number);
    // The screw type is used directly as an index, so the head pictures must follow the order of
    // that enum and cover all its values.
    picture.cross->SetSprite(picture.headTypes[static_cast<std::size_t>(settings.screwType)]);
    SceneObject& screwObject = *picture.root;
    // A hole without a colour starts empty: its screw is built and wired up like the others but
    // inactive.
    screwObject.SetActive(settings.colorType != ColorType::None);
    auto& screw =
        screwObject.AddComponent<Screw>(Screw::Parts{picture.head, picture.thread, picture.shadow, picture.cross});

    auto& hinge = hingeObject.AddComponent<Hinge>(Hinge::Parts{
        .screwTransform = picture.head->Object(),
        .anim = AddRefusals(hingeObject, screwObject, picture.cross->Object()),
    });
    // `Hole` takes the hinge in its parts, so the hinge can be told of its hole only once that
    // exists.
    hinge.SetHole(object.AddComponent<Hole>(
        settings, Hole::Parts{.hole = drilling, .screw = screwObject, .hingeLink = hinge, .screwComp = screw}));
}

void BuildPlate(SceneObject& object, const PlateData& plate, int firstHole, float totalScale) {
    // The collider is the face as it is drawn, so that a screw is covered exactly where it looks covered.
    const std::vector<Vec2> outline = PlateMesh::Rounded(plate.outline);
    object.SetLayer(Layers::Define(BoardLayers::Plates));
    object.AddComponent<RigidBody>(BodyType::Static);
    object.AddComponent<PolygonCollider>(outline, ColliderOptions{.group = plate.layer, .friction = PlateFriction});

    SceneObject& back = object.CreateChild("Back");
    // The thickness is in board units and is multiplied by the level's whole scale: at 0.5 the
    // offset is 0.0425. The side's band reaches 0.125 inwards, more than the 0.085 of the shift,
    // so no gap opens between face and side.
    back.AddComponent<Back>(-PlateThickness * totalScale);
    object.AddComponent<Plate>(Plate::Parts{
        .front = AddPicture(object.CreateChild("Front"), PlateMesh::Face(outline, plate.rotation), plate,
                            BoardPart::PlateFront),
        .back = AddPicture(back, PlateMesh::SideAndShadow(outline), plate, BoardPart::PlateBack),
        .n = plate.layer,
        .hitFX = BuildHammerHit,
        .breakFX = BuildPlateShards,
        .fractureMaterial = Material("plate_fracture"),
    });

    int number = firstHole;
    for (const HoleData& hole : plate.holes) {
        SceneObject& holeObject = object.CreateChild("Hole");
        // Nearer than the face by a hair, and each hole a little nearer than the last: number 0 is
        // at -0.01, number 50 at -0.015. Depth and sorting order thus rank the screws alike. Holes
        // are created in the order of the data, which matters because the level's ropes pick them
        // by index.
        holeObject.SetLocalPosition(Vec3(hole.at, -0.01f - 1e-4f * static_cast<float>(number)));
        BuildHole(holeObject, SettingsOf(hole), plate.layer, number++);
    }
}

} // namespace pindra::scenes
