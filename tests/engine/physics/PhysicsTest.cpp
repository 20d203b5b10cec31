/*
 * Drops, pins, drags and queries bodies in a running simulation and compares where they end up
 * with positions worked out from two simple outlines. The fixture's helpers build a body, with or
 * without a collider, under a given parent, and hinge a body to a fixed point. The tests then let
 * time pass and look at the result, so most expectations allow a small tolerance; the test of
 * repeatability compares exactly. The last test checks how outlines are cut into convex pieces
 * before it simulates them.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Polygon.h"
#include "engine/core/Random.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSpace.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

const std::vector<Vec2> Bar{{-2, -0.5f}, {2, -0.5f}, {2, 0.5f}, {-2, 0.5f}};
// The floor is 1 thick and the opening between the walls is 5 wide, so a bar 4 wide and 1 high
// fits in flat. Its centre then rests at 1 + 0.5 = 1.5, the height that several tests expect.
const std::vector<Vec2> Cup{{-3, 0}, {3, 0}, {3, 3}, {2.5f, 3}, {2.5f, 1}, {-2.5f, 1}, {-2.5f, 3}, {-3, 3}};

class PhysicsTest : public EngineTest {
protected:
    // With an empty outline the body gets no collider, which suits anchors and hanging weights.
    // The default options put colliders in group 1 so that they hold one another up; a caller who
    // passes options of its own has to name the group again.
    static RigidBody& AddBody(SceneObject& parent, Vec3 position, BodyType type, const std::vector<Vec2>& outline = {},
                              const ColliderOptions& collider = {.group = 1}) {
        SceneObject& object = parent.CreateChild("Body");
        object.SetLocalPosition(position);
        auto& body = object.AddComponent<RigidBody>(type);
        if (!outline.empty())
            object.AddComponent<PolygonCollider>(outline, collider);
        return body;
    }

    // The hinge sits on a new static body beside the pinned one, so the position is in the space
    // of their common parent. Destroying the hinge's object takes the anchor away with it.
    static HingeJoint& Pin(RigidBody& body, Vec3 position) {
        return AddBody(*body.Object().Parent(), position, BodyType::Static).Object().AddComponent<HingeJoint>(body);
    }
};

TEST_F(PhysicsTest, BodiesLandInAConcaveOutlineOfTheirGroupAndFallThroughOthersIntoATrigger) {
    SceneObject& root = CreateObject();
    // The expected heights are local, so the scale must cancel out: 1.5 here is 3 in the world.
    root.SetLocalScale(2);
    AddBody(root, {0, 0, 0}, BodyType::Static, Cup);
    const RigidBody& caught = AddBody(root, {0, 5, 0}, BodyType::Dynamic, Bar);
    const RigidBody& stranger = AddBody(root, {0, 7, 0}, BodyType::Dynamic, Cup, {.group = 99});
    std::vector<SceneObject*> entered;
    AddBody(root, {0, -6, 0}, BodyType::Static, Cup, {.isTrigger = true})
        .Object()
        .RequireComponent<Collider>()
        .TriggerEntered.Subscribe(root, [&](Collider& other) {
            entered.push_back(&other.Object());
            other.Object().Destroy();
        });

    // The address is taken beforehand because the trigger's handler destroys the object during the
    // run, after which the body may no longer be asked for it.
    const SceneObject* const strangerObject = &stranger.Object();
    RunFor(5s);
    EXPECT_NEAR(caught.Object().LocalPosition().y, 1.5f, 0.03f);
    EXPECT_FALSE(caught.IsMoving());
    EXPECT_THAT(entered, ElementsAre(strangerObject));
}

TEST_F(PhysicsTest, ABodyThatStopsPushingFallsThroughItsGroupIntoATriggerAndWhatLayOnItFollows) {
    SceneObject& root = CreateObject();
    AddBody(root, {0, 0, 0}, BodyType::Static, Cup);
    // Held by a weak reference because the trigger destroys this bar later, and its absence is
    // part of what is checked.
    const Ref<RigidBody> lower = &AddBody(root, {0, 3, 0}, BodyType::Dynamic, Bar);
    const RigidBody& upper = AddBody(root, {0, 5, 0}, BodyType::Dynamic, Bar);
    int entered = 0;
    AddBody(root, {0, -6, 0}, BodyType::Static, Cup, {.isTrigger = true})
        .Object()
        .RequireComponent<Collider>()
        .TriggerEntered.Subscribe(root, [&](Collider& other) {
            ++entered;
            other.Object().Destroy();
        });
    RunFor(5s);
    ASSERT_FALSE(upper.IsMoving());
    // The upper bar lies on the lower one: 1.5 for the lower centre plus a bar's height of 1.
    EXPECT_NEAR(upper.Object().LocalPosition().y, 2.5f, 0.05f);

    // Both bars are at rest by now, so the change has to set the lower one falling and also wake
    // the upper one, which then sinks by 1 to the floor of the cup.
    lower->Object().RequireComponent<Collider>().SetPushing(false);
    RunFor(3s);
    EXPECT_FALSE(lower);
    EXPECT_EQ(entered, 1);
    EXPECT_NEAR(upper.Object().LocalPosition().y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, BodiesThatStartInsideOneAnotherPassThroughButThoseThatOnlyTouchDoNot) {
    SceneObject& root = CreateObject();
    AddBody(root, {0, 0, 0}, BodyType::Static, Bar);
    const RigidBody& touching = AddBody(root, {0, 1, 0}, BodyType::Dynamic, Bar);
    // Bars are 1 high, so centres 1 apart just touch, while 0.8 means an overlap of 0.2 with the
    // fixed bar. This bar also starts inside the touching one, which must not be pushed off its
    // place by it.
    const RigidBody& inside = AddBody(root, {0, 0.8f, 0}, BodyType::Dynamic, Bar);
    RunFor(2s);
    EXPECT_NEAR(touching.Object().Position().y, 1, 0.03f);
    EXPECT_LT(inside.Object().Position().y, -5);
}

TEST_F(PhysicsTest, ABodyIsStillOnTwoHingesHangsFromOneAndFallsFromNone) {
    RigidBody& bar = AddBody(CreateObject(), {0, 0, 0}, BodyType::Dynamic, Bar);
    // Takes the energy out of the swing, so that the bar can come to rest within the time allowed
    // below.
    bar.SetDamping(2);
    HingeJoint& first = Pin(bar, {-1.5f, 0, 0});
    HingeJoint& second = Pin(bar, {-1, 0, 0});
    RunFor(1s);
    EXPECT_EQ(bar.Object().Position(), Vec3(0));

    second.SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return !bar.IsMoving(); }, 10s));
    // The remaining pin is 1.5 to the left of the bar's centre. Hanging, the centre lies straight
    // below the pin, which turns the bar by -90 degrees and puts its centre at y = -1.5.
    EXPECT_NEAR(AngleZ(bar.Object().Rotation()), -90, 1);
    EXPECT_NEAR(bar.Object().Position().y, -1.5f, 0.01f);

    first.Object().Destroy();
    RunFor(2s);
    EXPECT_LT(bar.Object().Position().y, -5);
}

// A board at rest is not stepped at all; whatever the game does to it afterwards must still reach the simulation.
TEST_F(PhysicsTest, ABodyAtRestFollowsWhatPlacesItOrItsParentAndWhatSetsItMoving) {
    SceneObject& root = CreateObject();
    SceneObject& holder = root.CreateChild("Holder");
    AddBody(root, {0, 0, 0}, BodyType::Static, Cup);
    AddBody(root, {10, 0, 0}, BodyType::Static, Cup);
    RigidBody& bar = AddBody(holder, {0, 5, 0}, BodyType::Dynamic, Bar);
    RunFor(5s);
    ASSERT_FALSE(bar.IsMoving());

    const auto restsAt = [&](Vec2 expected) {
        RunFor(5s);
        EXPECT_FALSE(bar.IsMoving());
        EXPECT_NEAR(glm::distance(Vec2(bar.Object().Position()), expected), 0, 0.05f);
    };
    bar.Object().SetLocalPosition({10, 5, 0});
    restsAt({10, 1.5f});
    // The bar rests at a local x of 10, so moving its parent by -10 brings it to x = 0, exactly
    // where the first cup holds it. The body itself is not touched here; the move has to reach it
    // through the parent.
    holder.SetLocalPosition({-10, 0, 0});
    restsAt({0, 1.5f});
    bar.SetVelocity({0, 20});
    RunFor(0.1s);
    EXPECT_GT(bar.Object().Position().y, 2.5f);
    restsAt({0, 1.5f});
}

TEST_F(PhysicsTest, AKinematicBodyDragsAnotherByAThread) {
    SceneObject& root = CreateObject();
    RigidBody& hand = AddBody(root, {0, 0, 0}, BodyType::Kinematic);
    RigidBody& weight = AddBody(root, {0, -0.5f, 0}, BodyType::Dynamic);
    weight.SetDamping(4);
    // The weight starts 0.5 from the hand, so it first falls until the thread of length 1 is taut.
    // With the hand at {3, 1} it should end up hanging at {3, 0}.
    weight.Object().AddComponent<DistanceJoint>(hand, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return !weight.IsMoving(); }));

    hand.Object().SetPosition({3, 1, 0});
    RunFor(8s);
    EXPECT_LT(glm::distance(weight.Object().Position(), Vec3(3, 0, 0)), 0.05f);
}

TEST_F(PhysicsTest, ASpaceGivesTheSameMotionToTheBitAtAnyScaleAndInEveryRun) {
    // Scale and world position differ from call to call, but the results are local, so they can be
    // compared with plain equality. Earlier roots stay in the scene during the second call and
    // must not disturb it.
    const auto tumble = [&](float scale) {
        SceneObject& root = CreateObject();
        root.SetLocalScale(scale);
        root.SetPosition({scale, 3, 0});
        root.AddComponent<PhysicsSpace>();
        AddBody(root, {0, 0, 0}, BodyType::Static, Cup);
        std::vector<RigidBody*> bars;
        for (int i = 0; i < 6; ++i)
            bars.push_back(&AddBody(root, {i * 0.7f - 2, 4 + i * 1.5f, 0}, BodyType::Dynamic, Bar));
        Pin(*bars[0], {-3.5f, 4, 0});
        RunFor(3s);

        std::vector<Vec3> places;
        for (const RigidBody* bar : bars)
            places.push_back(bar->Object().LocalPosition());
        return places;
    };

    const auto first = tumble(1);
    // The last bar starts at 4 + 5 * 1.5 = 11.5, so this makes sure that the bars really fell and
    // that equal results are not merely equal starting places.
    EXPECT_LT(first.back().y, 10);
    EXPECT_EQ(tumble(0.8f), first);
    Restart();
    EXPECT_EQ(tumble(1.3f), first);
}

TEST_F(PhysicsTest, QueriesFollowTheOutlineTheLayerAndTheDepthFrontToBack) {
    SceneObject& cup = CreateObject();
    cup.SetPosition({0, 0, 5});
    cup.SetLocalScale(2);
    cup.SetLayer(Layers::Define("Cups"));
    Collider* const outline = &cup.AddComponent<PolygonCollider>(Cup);
    Collider* const circle = &CreateObject().AddComponent<CircleCollider>(1.0f);

    // At scale 2 the cup's floor has its top at y = 2, which is 2 below the circle's centre. A
    // query that took the hollow for solid would find the cup even with a radius of 1.99.
    EXPECT_THAT(Physics::OverlapCircle({0, 4}, 1.99f), IsEmpty());
    EXPECT_THAT(Physics::OverlapCircle({0, 4}, 2.01f), ElementsAre(outline));
    // The point lies in the floor of the cup and in the circle. The circle is at depth 0 and the
    // cup at depth 5, so the circle comes first although it was made later.
    EXPECT_THAT(Physics::OverlapPoint({0, 0.5f}), ElementsAre(circle, outline));
    EXPECT_THAT(Physics::OverlapPoint({0, 0.5f}, {.layers = Layers::Mask("Cups")}), ElementsAre(outline));
    EXPECT_THAT(Physics::OverlapPoint({0, 0.5f}, {.minDepth = -1, .maxDepth = 4}), ElementsAre(circle));
    cup.SetActive(false);
    EXPECT_THAT(Physics::OverlapPoint({0, 0.5f}), ElementsAre(circle));
}

TEST_F(PhysicsTest, EverySimpleOutlineIsCoveredByItsPiecesAndCanBeSimulated) {
    SceneObject& root = CreateObject();
    RandomGenerator random;
    int simpleCount = 0;
    for (int round = 0; round < 3000; ++round) {
        // Corners on a coarse grid make for repeated points, straight corners and edges that touch.
        const Vec2 cell(round % 3 == 0 ? 0.002f : 1, round % 5 == 0 ? 0.001f : 1);
        std::vector<Vec2> outline(random.Range(3, 12));
        for (Vec2& corner : outline)
            corner = Vec2(random.Range(0, 5), random.Range(0, 5)) * cell + Vec2(round % 2 * 30);
        if (!Polygon::IsSimple(outline))
            continue;

        float covered = 0;
        for (const auto& piece : Polygon::ConvexPieces(outline, 8)) {
            EXPECT_LE(piece.size(), 8u);
            // The area is signed, so a piece wound the wrong way would lower the sum, and pieces
            // that overlap or leave a gap would miss the outline's own area.
            covered += Polygon::SignedArea(piece);
        }
        EXPECT_NEAR(covered, std::abs(Polygon::SignedArea(outline)), 1e-4f);
        // The group goes up with every fourth outline, so at most four bodies share one and the
        // thousands of rounds do not all collide with each other.
        AddBody(root, {0, 0, 0}, BodyType::Dynamic, outline, {.group = 1 + ++simpleCount / 4});
    }
    // Random corners often make an outline that crosses itself and is skipped; this guards against
    // a test that passes because hardly any were tried.
    EXPECT_GT(simpleCount, 300);
    RunFrames(5);
}

} // namespace
} // namespace pindra::tests
