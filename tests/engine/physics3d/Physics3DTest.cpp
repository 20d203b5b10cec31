/*
 * Checks the geometry of 3D solids by itself and then a body that uses it in a running scene. The
 * first two tests compare penetrations and segment entries with values that can be worked out by
 * hand for a ball of radius 1 and a cube that reaches 1 from its centre. The last one lets a ball
 * fall on the ground and then takes the ground away by layer.
 */
#include "engine/physics3d/Physics3D.h"

#include "engine/physics3d/RigidBody3D.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace pindra::tests {
namespace {

Solid Ball(Vec3 centre) {
    return {.centre = centre, .radius = 1};
}

Solid Cube(Vec3 centre, Vec3 turn = {}) {
    return {centre, EulerRotation(turn), Vec3(1)};
}

TEST(SolidTest, FindsTheShortestWayOut) {
    // How far a cube turned by 45 degrees reaches. Against a ball whose near side is at x = 1, its
    // corner at 1.414 has to go back by 0.414, which is the 1 - diagonal below.
    const float diagonal = std::sqrt(2.0f);
    const struct {
        Solid first, second;
        Vec3 way;
    } cases[]{
        {Ball({1.5f, 0, 0}), Ball({}), {0.5f, 0, 0}},
        {Ball({}), Ball({}), {0, 2, 0}},
        {Ball({2, 0, 0}), Ball({}), {}},
        {Ball({0, 0, -0.5f}), Cube({}), {0, 0, -1.5f}},
        {Ball({1.8f, 1.8f, 0}), Cube({}), {}},
        {Cube({}, {0, 0, 45}), Ball({2, 0, 0}), {1 - diagonal, 0, 0}},
        {Cube({0.2f, -1.5f, 0}), Cube({}), {0, -0.5f, 0}},
        {Cube({2.2f, 0, 0}, {0, 0, 45}), Cube({}), {diagonal - 1.2f, 0, 0}},
        // Edge against edge, where no face parts them.
        {Cube({0, 2.7f, 0}, {45, 0, 0}), Cube({}, {0, 0, 45}), {0, 2 * diagonal - 2.7f, 0}},
        {Cube({0, 2.9f, 0}, {45, 0, 0}), Cube({}, {0, 0, 45}), {}},
    };
    for (const auto& each : cases) {
        // No penetration becomes a zero vector, which is what the cases with an empty way expect,
        // solids that merely touch among them.
        const Penetration found = each.first.PenetrationInto(each.second).value_or(Penetration{});
        EXPECT_THAT(found.direction * found.distance, IsNear(each.way)) << "case " << &each - cases;
    }
}

TEST(SolidTest, ASegmentEntersOnlyFromOutsideAndWithinItsLength) {
    for (const Solid& solid : {Ball({}), Cube({})}) {
        // The result is a fraction of the segment: the surface at x = -1 is 1 along a length of 4.
        EXPECT_EQ(solid.EntryOf({-2, 0, 0}, {2, 0, 0}), 0.25f);
        // In turn: ends too early, leads away, passes above, starts inside, and has no length at
        // all.
        for (const auto& [from, to] : {std::pair<Vec3, Vec3>{{-3, 0, 0}, {-2, 0, 0}},
                                       {{2, 0, 0}, {5, 0, 0}},
                                       {{-2, 1.1f, 0}, {2, 1.1f, 0}},
                                       {{0, 0, 0}, {5, 0, 0}},
                                       {{3, 0, 0}, {3, 0, 0}}})
            EXPECT_EQ(solid.EntryOf(from, to), std::nullopt);
    }
}

using Physics3DTest = EngineTest;

TEST_F(Physics3DTest, ABodyComesToRestOnTheGroundUnlessTheirLayersIgnoreEachOther) {
    SceneObject& ground = CreateObject();
    ground.SetLocalScale({10, 1, 10});
    ground.SetLayer(3);
    ground.AddComponent<BoxCollider>();
    SceneObject& ball = CreateObject();
    ball.SetPosition({4, 3, 0});
    ball.AddComponent<SphereCollider>();
    ball.AddComponent<RigidBody3D>();

    RunFor(2s);
    EXPECT_THAT(ball.Position(), IsNear(Vec3(4, 1, 0)));

    // The ball already lies still on the ground, so the new rule has to apply to an existing
    // contact as well.
    Physics3D::IgnoreLayerCollision(3, Layers::Default);
    RunFor(1s);
    EXPECT_LT(ball.Position().y, -3);
}

} // namespace
} // namespace pindra::tests
