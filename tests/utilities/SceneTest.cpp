/*
 * Checks the helpers that work on scene objects: hierarchy, instances, sight, materials, physics
 * queries, debug drawing, cameras, primitives, animation, tweens and settings. The fixture turns
 * the development build on, which the drawing of overlaps depends on, and offers balls with a
 * collider and a camera with round numbers. Tests change the scene directly and run frames just
 * where a result needs time to pass.
 */
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/RigidBody3D.h"
#include "engine/render/DebugLines.h"
#include "engine/render/FrameComposer.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "support/Near.h"
#include "utilities/animation/AnimationExtensions.h"
#include "utilities/animation/TweenUtils.h"
#include "utilities/assets/ScriptableSingleton.h"
#include "utilities/physics/ColliderExtensions.h"
#include "utilities/physics/PhysicsUtils.h"
#include "utilities/physics/ShowPenetration.h"
#include "utilities/scene/CameraUtils.h"
#include "utilities/scene/CreationUtils.h"
#include "utilities/scene/SceneObjectExtensions.h"
#include "utilities/scene/TransformExtensions.h"

namespace pindra::tests {
namespace {

using namespace utilities;
using namespace utilities::Utils;
using namespace utilities::SceneObjectExtensions;
using namespace utilities::TransformExtensions;

class Marker final : public Component {};

// `OnCreate` tells apart the two ways an instance comes about: built from defaults, Speed is 1 +
// 10 = 11, while a value read from a file stays as it is, without the 10.
struct Tuning final : ScriptableSingleton<Tuning> {
    void OnCreate() override { Speed += 10; }

    int Speed = 1;
};
// Lists `Speed` by name, so that the key in the settings file can be matched to it.
BOOST_DESCRIBE_STRUCT(Tuning, (), (Speed))

class UtilitySceneTest : public EngineTest {
protected:
    UtilitySceneTest() { Application::SetDevelopmentBuild(true); }

    // The collider keeps its default radius, which is 0.5 going by the overlaps measured below.
    static SceneObject& AddBall(Vec3 position) {
        SceneObject& ball = CreateObject();
        ball.SetPosition(position);
        ball.AddComponent<SphereCollider>();
        return ball;
    }

    // 20 pixels to a unit in the plane z = 0.
    static Camera& AddCamera() {
        Screen::Resize(200, 400);
        SceneObject& object = CreateObject();
        object.SetPosition({0, 0, -10});
        // At 90 degrees the view is twice as high as it is far: 10 away gives 20 units over 400
        // pixels, and 10 units across the 200.
        return object.AddComponent<Camera>(
            CameraSettings{.projection = Projection::Perspective, .fieldOfView = 90, .isMain = true});
    }
};

TEST_F(UtilitySceneTest, WalksAndDestroysChildrenByComponent) {
    SceneObject& root = CreateObject("Root");
    EnsureComponent<Marker>(root);
    for (const char* name : {"A", "B", "C"})
        EnsureComponent<Marker>(CreateEmptyChild(root, name));
    SceneObject& button = root.CreateChild("Panel").CreateChild("Button");
    SetObjectActive(EnsureComponent<Marker>(button), false);
    EXPECT_EQ(GetFullHierarchyName(button), "Root->Panel->Button");
    EXPECT_EQ(GetFullHierarchyName(nullptr), std::nullopt);
    // Counts the root itself, the three children and the button, although the button is inactive
    // and lies a level deeper.
    EXPECT_EQ(GetComponentsInChildHierarchy<Marker>(root).size(), 5);

    std::string seen;
    GetChildren<Marker>(
        root, [](Marker& marker) { return marker.Object().Name() != "B"; },
        [&](Marker& marker) { seen += marker.Object().Name(); });
    // The walk goes from the last child to the first and covers direct children alone: the panel
    // has no marker, and the button below it is not reached.
    EXPECT_EQ(seen, "CA");

    // The markers are counted after a frame, so that the destruction has taken effect. The root
    // keeps its own.
    DestroyAllChildren<Marker>(root);
    RunFrames();
    EXPECT_THAT(GetComponentsInChildHierarchy<Marker>(root), ElementsAre(root.GetComponent<Marker>()));
}

TEST_F(UtilitySceneTest, AnInstanceStartsActiveAtItsParentUnlessItKeepsItsOffsets) {
    const Template build = [](SceneObject& object) {
        RectTransform::Add(object, Placement::Centred({10, 10}, {30, 40}));
        object.SetLocalScale(2);
        object.SetActive(false);
    };
    SceneObject& parent = CreateObject();
    const SceneObject& reset = InstantiateInParent("Reset", build, parent);
    EXPECT_TRUE(reset.IsActiveInHierarchy());
    EXPECT_EQ(reset.LocalToWorld(), Mat4(1));
    // The lower left offset is the position less half the size: 30 - 5 and 40 - 5. Keeping offsets
    // needs a rectangle, so the plain object below throws.
    EXPECT_EQ(InstantiateInParent<RectTransform>("Kept", build, parent, true)->OffsetMin(), Vec2(25, 35));
    EXPECT_THROW(InstantiateInParent("Plain", [](SceneObject&) {}, parent, true), AbsentError);
}

TEST_F(UtilitySceneTest, SightAndNearness) {
    SceneObject &eye = AddBall({}), &target = AddBall({4, 0, 0}), &wall = AddBall({0, 4, 0});
    EXPECT_TRUE(IsVisibleFromPoint(eye, target));
    // The eye is left out of its own search. Target and wall are both 4 away, and the first of
    // equals wins.
    EXPECT_EQ(GetNearestTransform(eye, std::array<Ref<SceneObject>, 3>{eye, target, wall}), &target);
    EXPECT_EQ(GetNearestTransform(eye, std::array<Ref<SceneObject>, 1>{eye}), nullptr);

    // The wall's centre is 0.4 off the line of sight, less than its radius, so it blocks the view.
    wall.SetPosition({2, 0.4f, 0});
    EXPECT_FALSE(IsVisibleFromPoint(eye, target));
    wall.SetPosition({6, 0, 0});
    // With the target's collider off, the ray could run on to the wall at 6. What lies behind the
    // target must not count as hiding it.
    target.RequireComponent<Collider3D>().SetEnabled(false);
    EXPECT_TRUE(IsVisibleFromPoint(eye, target));
}

TEST_F(UtilitySceneTest, OnlyCopiedMaterialsAreCleared) {
    const MaterialPtr wood = Share(Material());
    SceneObject& root = CreateObject();
    auto& plain = root.AddComponent<MeshRenderer>(Mesh(), wood);
    auto& painted = root.CreateChild("Painted").AddComponent<MeshRenderer>(Mesh(), wood);
    painted.OwnMaterial();
    // A weak pointer does not keep the copy alive, so it shows whether the renderer has let go of
    // it. `wood` is held by the test and must survive.
    const std::weak_ptr<Material> copy = painted.SharedMaterial();

    ClearSharedMaterials(root);
    EXPECT_TRUE(copy.expired());
    EXPECT_EQ(plain.SharedMaterial(), wood);
}

TEST_F(UtilitySceneTest, AnExplosionPushesEachFreeBodyOnce) {
    const auto addBody = [](Vec3 position, bool isKinematic) {
        return &AddBall(position).AddComponent<RigidBody3D>(Body3DOptions{2, Vec3(0), isKinematic});
    };
    const RigidBody3D *free = addBody({3.5f, 0, 0}, false), *fixed = addBody({-2, 0, 0}, true);
    const RigidBody3D* distant = addBody({0, 0, 9}, false);
    // A second collider on the same body: pushing once per collider found would double the speed.
    // The ball added next has no body at all and must be passed over.
    free->Object().AddComponent<BoxCollider>();
    AddBall({0, 2, 0});

    PhysicsUtils::CreateExplosion({}, 16, 6, 8, 3.5f);
    // The last argument lowers the source by 3.5, so the push runs from (0, -3.5, 0) to (3.5, 0,
    // 0), halfway between right and up.
    EXPECT_THAT(free->Velocity(), IsNear(glm::normalize(Vec3(1, 1, 0)) * 2.0f));
    EXPECT_EQ(fixed->Velocity(), Vec3(0));
    EXPECT_EQ(distant->Velocity(), Vec3(0));
    EXPECT_THROW(PhysicsUtils::CreateExplosion({}, -1, 6, 8, 0), std::invalid_argument);
}

TEST_F(UtilitySceneTest, QueriesGoByLayer) {
    using PhysicsUtils::SphereCastNonAlloc;
    const int props = Layers::Define("Props");
    AddBall({});
    Marker& marker = AddBall({1, 0, 0}).AddComponent<Marker>();
    ChangeLayerTo(marker.Object(), "Props");
    // A layer name that was never defined is passed over, not treated as an error.
    EXPECT_TRUE(ColliderExtensions::IsAnyOfLayer(marker, std::array<std::string_view, 2>{"Unknown", "Props"}));

    EXPECT_EQ(SphereCastNonAlloc<Marker>({}, 1, Layers::All, 8), std::vector{&marker});
    // Room for one hit is taken by the ball without a marker, so the list is empty. An empty list
    // means that colliders were hit but none had the component; below, the ball at 1 starts 0.5
    // away, beyond a radius of 0.4, and hitting nothing gives no list at all.
    EXPECT_EQ(SphereCastNonAlloc<Marker>({}, 1, Layers::All, 1), std::vector<Marker*>());
    EXPECT_EQ(SphereCastNonAlloc<Marker>({}, 0.4f, Layers::Mask(props), 8), std::nullopt);

    Physics3D::IgnoreLayerCollision(31, props);
    EXPECT_EQ(PhysicsUtils::GetPhysicsLayerMask(props), ~Layers::Mask(31));
    EXPECT_THROW(PhysicsUtils::GetPhysicsLayerMask(-1), std::out_of_range);
}

TEST_F(UtilitySceneTest, AnOverlapIsDrawnForTwoSecondsInADevelopmentBuild) {
    AddCamera();
    AddBall({3, 0, 0});
    FrameComposer composer;
    EXPECT_EQ(PhysicsUtils::OverlapSphere({}, 4, 5).size(), 1);
    RunFor(1.9s);
    const DrawVertices line = composer.Compose().Vertices();
    ASSERT_EQ(line.size(), 4);
    // A line is drawn as four corners, and the middle of each short side is one of its ends. The
    // origin shows at (100, 200), and the ball 3 units away is 60 pixels further right.
    EXPECT_THAT((line[0].position + line[3].position) / 2.0f, IsNear(Vec3(100, 200, 0)));
    EXPECT_THAT((line[1].position + line[2].position) / 2.0f, IsNear(Vec3(160, 200, 0)));

    // Now 2.1 seconds have passed and the first line is gone. The second query must add none, as
    // the development build is off.
    RunFor(0.2s);
    Application::SetDevelopmentBuild(false);
    PhysicsUtils::OverlapSphere({}, 4, 5);
    EXPECT_THAT(composer.Compose().Vertices(), IsEmpty());
}

TEST_F(UtilitySceneTest, PenetrationShowsAsARayFromTheNeighbour) {
    AddBall({}).AddComponent<ShowPenetration>();
    // Adds no line of its own, so the one expected comes from the first ball. Two radii of 0.5
    // less a distance of 0.75 overlap by 0.25, the length of the ray. The third ball is out of
    // touch, and the last object has no collider.
    AddBall({0.75f, 0, 0}).AddComponent<ShowPenetration>(3, 0);
    AddBall({0, 2, 0});
    CreateObject().AddComponent<ShowPenetration>();
    RunFrames(2);
    const auto lines = DebugLines::Shown();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_THAT(lines[0].from, IsNear(Vec3(0.75f, 0, 0)));
    EXPECT_THAT(lines[0].to, IsNear(Vec3(0.5f, 0, 0)));
}

TEST_F(UtilitySceneTest, Cameras) {
    using namespace CameraUtils;
    const Camera& camera = AddCamera();
    // From the middle at (100, 200), 60 pixels right and 100 down are 3 and -5 units.
    EXPECT_THAT(GetWorldPositionFromUIPerspective({160, 100}, camera), IsNear(Vec3(3, -5, 0)));
    EXPECT_TRUE(IsOnScreen({4.9f, 0, 0}, camera));
    // The point is behind the camera, though projecting it would still land in the middle of the
    // screen. Below, a viewport x of exactly 1 lies on the limit and counts as outside.
    EXPECT_FALSE(IsOnScreen({0, 0, -20}, camera));
    EXPECT_FALSE(IsOnScreen({1, 0.5f, 1}, 0, 1, 0, 1));

    SceneObject& panel = CreateObject();
    panel.SetLocalScale(0.25f);
    // The point shows at pixel (160, 100), which the second camera sees at (1.5, -2.5). Dividing
    // by the panel's scale of 0.25 gives (6, -10).
    EXPECT_THAT(GetWorldUIPosition({3, -5, 0}, panel, CreateObject().AddComponent<Camera>(), camera),
                IsNear(Vec2(6, -10)));
}

TEST_F(UtilitySceneTest, PrimitivesHaveTheirSizeAndColourAndHitNothing) {
    using enum CreationUtils::PrimitiveType;
    for (const auto& [type, size] : {std::pair{Sphere, Vec3(1)},
                                     {Capsule, {1, 2, 1}},
                                     {Cylinder, {1, 2, 1}},
                                     {Cube, Vec3(1)},
                                     {Plane, {10, 0, 10}},
                                     {Quad, {1, 1, 0}}}) {
        CreationUtils::CreatePrimitive({}, Color::Hex(0x123456), type, 0.5f);
        // The newest drawable comes last, so this is the primitive just made.
        const Drawable& shape = *Drawable::Enabled().back();
        // The facets of a round shape fall a little short of its circle.
        EXPECT_LT(glm::distance(shape.WorldBounds().Size(), size / 2.0f), 0.01f) << shape.Object().Name();
        EXPECT_EQ(shape.CurrentMaterial().GetColor(), Color::Hex(0x123456));
    }
    // The shapes all stand at the origin, so an empty result shows that they were made without
    // colliders.
    EXPECT_THAT(PhysicsUtils::OverlapSphere({}, 8, 1), IsEmpty());
}

TEST_F(UtilitySceneTest, ClipsByIndexStopThoseOfTheirLayer) {
    using namespace AnimationExtensions;
    float progress = 0;
    auto& animation = CreateObject().AddComponent<Animation>();
    animation.AddState({"Hop", 1s, false, [&](float shown) { progress = shown; }});
    animation.AddState({"Idle", 1s, true});
    animation.AddState({.name = "Blink", .duration = 1s, .isLooping = true, .layer = 1});
    const auto playing = [&] {
        return std::array{IsPlayingByIndex(animation, 0), IsPlayingByIndex(animation, 1),
                          IsPlayingByIndex(animation, 2)};
    };

    // Idle and Hop share a layer, so starting Hop stops Idle, while Blink plays on in layer 1. The
    // order matters: with Idle started last, Hop would be the one stopped.
    for (const int index : {2, 1, 0})
        PlayClipByIndex(animation, index);
    RunFor(0.5s);
    EXPECT_THAT(playing(), ElementsAre(true, false, true));
    EXPECT_NEAR(progress, 0.5f, 0.02f);
    RunFor(1s);
    EXPECT_THAT(playing(), ElementsAre(false, false, true));
    // The clip ends between frames, yet its last call must show exactly 1, so that a pose is not
    // left short of its end.
    EXPECT_EQ(progress, 1);
    PlayClipByIndex(animation, 1, PlayMode::StopAll);
    EXPECT_THAT(playing(), ElementsAre(false, true, false));

    EXPECT_EQ(GetClipByIndex(animation, 3), nullptr);
    EXPECT_THROW(PlayClipByIndex(animation, -1), std::out_of_range);
}

TEST_F(UtilitySceneTest, TweenListsPassOverEndedTweens) {
    SceneObject& object = CreateObject();
    const Sequence killed = Tweens::Sequence(object).Append(Tweens::LocalMove(object, Vec3(5), 1s));
    EXPECT_TRUE(TweenUtils::RefreshSequence(killed, object).IsActive());
    // The empty and the killed tween are passed over. The position stays at 0 because the killed
    // move must not jump to 5, while the scale is carried to its end without a frame.
    TweenUtils::CompleteAll(std::array<Tween, 3>{Tween(), killed, Tweens::Scale(object, 2, 1s)});
    EXPECT_EQ(object.LocalPosition(), Vec3(0));
    EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST_F(UtilitySceneTest, SettingsComeFromTheirFileOrElseFromTheirDefaults) {
    const auto warnings = [&] {
        return std::ranges::count_if(logLines, testing::Matches(HasSubstr("No instance of Tuning found")));
    };
    EXPECT_EQ(Tuning::Instance().Speed, 11);
    // The instance is kept: running `OnCreate` again on it would give 21, and making another would
    // log a second warning.
    EXPECT_EQ(Tuning::Instance().Speed, 11);
    EXPECT_EQ(warnings(), 1);

    for (const auto& [file, speed] : {std::pair{R"({"Speed": 4})", 4}, {R"({"Colour": "red"})", 11}}) {
        OverrideAsset("config/Tuning.json", file);
        // The instance must go before the new file can count. A file without a known key falls
        // back to the defaults, and so to 11.
        Tuning::DestroyInstance();
        EXPECT_EQ(Tuning::Instance().Speed, speed);
    }
}

} // namespace
} // namespace pindra::tests
