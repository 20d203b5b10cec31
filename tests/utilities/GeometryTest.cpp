/*
 * Checks the helpers for polygons, angles, vectors, matrices and Bezier curves against results
 * that can be worked out by hand. Polygons lie in the XZ plane, so their y is ignored. Inexact
 * results are compared through `IsNear` or a tolerance, and zero-length or empty input appears
 * beside the ordinary cases, since some helpers answer it and others throw.
 */
#include "support/EngineTest.h"
#include "support/Near.h"
#include "utilities/geometry/CubicBezierCurvesUtils.h"
#include "utilities/geometry/Matrix4X4Extensions.h"
#include "utilities/geometry/PolygonExtensions.h"
#include "utilities/geometry/Vector2Extensions.h"
#include "utilities/geometry/Vector3Extensions.h"
#include "utilities/geometry/Vector3Utils.h"

namespace pindra::tests {
namespace {

using namespace utilities;
using namespace utilities::Utils;
using GeometryTest = EngineTest;

const Vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);

TEST_F(GeometryTest, APolygonHoldsItsOutlineAndIsNotFooledByVerticesInLine) {
    using PolygonExtensions::IsInsidePolygon;

    // A square with a point on its right and a step cut out of its top left.
    const std::vector<Vec3> shape{{0, 0, 0}, {4, 0, 0}, {6, 0, 2}, {4, 0, 4}, {2, 0, 4}, {2, 0, 3}, {0, 0, 3}};
    // A ray to the right from {-1, 0, 2} crosses the left side and then meets the vertex {6, 0,
    // 2}, which two edges share. Counting both edges gives 3 crossings, an odd number, and would
    // wrongly put the point inside. The points at z = 3, 4 and 0 do the same for edges that lie
    // along the ray.
    const std::pair<Vec3, bool> cases[]{{{1, 7, 1}, true}, {{2, 0, 2}, true},  {{-1, 0, 2}, false}, {{7, 0, 2}, false},
                                        {{5, 0, 1}, true}, {{6, 0, 2}, true},  {{1, 0, 3}, true},   {{-1, 0, 3}, false},
                                        {{3, 0, 3}, true}, {{1, 0, 4}, false}, {{-1, 0, 0}, false}};
    for (const auto& [point, isInside] : cases)
        EXPECT_EQ(IsInsidePolygon(point, shape), isInside) << point.x << ", " << point.z;

    EXPECT_FALSE(IsInsidePolygon(shape, 2, {1, 0, 0}));
    // The count limits the outline to its first vertices. Two make no area, and the triangle of
    // the first three leaves {1, 0, 1} above its long side.
    EXPECT_FALSE(IsInsidePolygon(shape, 3, {1, 0, 1}));
    EXPECT_THROW(IsInsidePolygon(shape, 8, {}), std::out_of_range);
}

TEST_F(GeometryTest, SegmentsMeetWhenTheyCrossOrOverlap) {
    using namespace PolygonExtensions;
    EXPECT_TRUE(DoIntersect({}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}));
    EXPECT_TRUE(DoIntersect({}, {3, 0, 0}, X, {2, 0, 0}));
    EXPECT_FALSE(DoIntersect({}, X, {2, 0, 0}, {3, 0, 0}));
    EXPECT_EQ(Orientation({}, Z, X + Z), Turn::Clockwise);
}

TEST_F(GeometryTest, Angles) {
    using namespace Vector3Extensions;
    for (const auto& [direction, angle] : {std::pair{Z, 0}, {X, 90}, {Vec3(0, 0, -1), 180}, {-X, 270}})
        EXPECT_NEAR(GetAngleFromVectorXZ(direction), angle, 1e-3);
    for (const auto& [direction, angle] : {std::pair{Vec3(-1, 0, 0), 180}, {-Y, -90}, {Vec3(0), 0}})
        EXPECT_EQ(GetAngleFromVector180(direction), angle);
    // From 350 to 30 degrees is 40 the short way, so half of it is 370, or 10; the long way would
    // give 190.
    EXPECT_NEAR(AngleZ(Remap(5, 0, 10, RotationZ(350), RotationZ(30))), 10, 1e-3) << "the shorter way";
}

TEST_F(GeometryTest, Vectors) {
    using namespace Vector2Extensions;
    using namespace Vector3Extensions;
    using namespace Vector3Utils;
    // A point at the centre of a circle has no direction to the edge and stays put, and a line or
    // direction of zero length gives its start. Lines run on past their ends, as x = 5 on the line
    // from 0 to 2 shows, while `Remap` stops at the end of its range.
    const std::pair<Vec3, Vec3> cases[]{
        {{FitCircle({2, 1}, {1, 1}, 3), 0}, {4, 1, 0}},
        {{FitCircle({1, 1}, {1, 1}, 3), 0}, {1, 1, 0}},
        {{ClampInsideCircle({2, 1}, {1, 1}, 3), 0}, {2, 1, 0}},
        {{ClampInsideCircle({9, 1}, {1, 1}, 3), 0}, {4, 1, 0}},
        {{ProjectOnLine({5, 3}, {0, 1}, {2, 1}), 0}, {5, 1, 0}},
        {{ProjectOnLine({5, 3}, {0, 1}, {0, 1}), 0}, Y},
        {RotateY(Z, X), X},
        {RotateXZ(X + Y, 90), Z + Y},
        {Remap(Vec3(1, 5, 0), {}, {4, 0, 0}, {}, {0, 0, 8}), {0, 0, 2}},
        {Remap(Vec3(9, 0, 0), {}, {4, 0, 0}, {}, {0, 0, 8}), {0, 0, 8}},
        {GetVectorFromAngle(90), Y},
        {GetDirectionFromAngleInDegrees(90, Z, {3, 0, 0}), X},
        {GetIntersectPoint({3, 4, 5}, Y, {2, 0, 0}), {3, 1, 0}},
        {GetIntersectPoint({3, 4, 5}, Y, {}), Y},
        {GeneratePointsOnCircleEdge(Y, 2, 4).at(1), {2, 1, 0}},
    };
    // The loop must bind by reference, as the case number is the distance of `each` from the start
    // of the array.
    for (const auto& each : cases)
        EXPECT_THAT(each.first, IsNear(each.second)) << "case " << &each - cases;
    EXPECT_THROW(GeneratePointsOnCircleEdge({}, 1, -1), std::invalid_argument);
    EXPECT_THROW(GetCentralPosition({}), std::logic_error);
}

TEST_F(GeometryTest, RandomPointsFillTheirSphereEvenly) {
    int inInnerHalf = 0;
    for (int i = 0; i < 800; ++i) {
        ASSERT_NEAR(glm::length(Vector3Utils::GetRandomOnSphere(2)), 2, 1e-4);
        inInnerHalf += glm::length(Vector3Utils::GetRandomInSphere(2)) < 1;
    }
    // Half the radius encloses an eighth of the volume, so 100 of 800 points are expected; a
    // radius drawn evenly would give about 400.
    EXPECT_NEAR(inInnerHalf, 100, 30);
}

TEST_F(GeometryTest, APoseSurvivesItsMatrixAndCanBeMirrored) {
    using namespace Matrix4X4Extensions;
    SceneObject &original = CreateObject(), &copy = CreateObject();
    original.SetLocalPosition({1, 2, 3});
    original.SetLocalRotation(EulerRotation({20, 50, 70}));
    original.SetLocalScale({2, 3, 4});
    ApplyLocalTRS(copy, ExtractLocalTRS(original));
    EXPECT_THAT(copy.TransformPoint({5, 6, 7}), IsNear(original.TransformPoint({5, 6, 7})));

    // The normal has length 2 and must not scale the result. The mirror plane is y = 0, so
    // position, rotation and scale are all reflected, not just the object's own shape.
    LocalReflect(copy, {0, 2, 0});
    EXPECT_THAT(copy.TransformPoint(Y + Z), IsNear(original.TransformPoint(Y + Z) * Vec3(1, -1, 1)));
    EXPECT_EQ(MultiplyVectorsTransposed({1, 2, 3, 4}, {1, 0, 0, 0})[0], Vec4(1, 2, 3, 4));
}

TEST_F(GeometryTest, ARoundedLegLeavesOutPointsThatAreTooClose) {
    // Evenly spaced points and a factor of 3 make the curve's x equal to its time.
    const auto leg = [](int iterations, float minDistance) {
        return CubicBezierCurvesUtils::GetCurveImproved(iterations, -X, {}, X, X + X, 3, minDistance);
    };
    EXPECT_THAT(leg(4, 0), ElementsAre(IsNear(0.275f * X), IsNear(0.55f * X), IsNear(0.825f * X)));
    // The point left is 0.525 from the start and 0.475 from the end, both over 0.4. A distance of
    // 5 exceeds the whole leg, which is 1 long.
    EXPECT_THAT(leg(4, 0.4f), ElementsAre(IsNear(0.525f * X)));
    EXPECT_THAT(leg(4, 5), IsEmpty());
    EXPECT_THAT(leg(1, 0), IsEmpty());
}

TEST_F(GeometryTest, AFrameFollowsACurveWithoutRolling) {
    using namespace CubicBezierCurvesUtils;
    const Vec3 p0(0), p1 = Z, p2 = Z + Y, p3 = Y; // Half a loop, which ends upside down.
    Quat rotation(1, 0, 0, 0);
    for (int step = 0; step < 10; ++step) {
        const Vec3 position = CalculatePosition(p0, p1, p2, p3, step / 10.0f);
        // The position belongs to the time before the new frame's, and each rotation builds on the
        // last. At time 0 below, the position and the curve's point coincide, which leaves no step
        // to turn along.
        rotation = GenerateRotationMinimizingFrame(position, rotation, p0, p1, p2, p3, (step + 1) / 10.0f);
    }
    EXPECT_THAT(rotation * Z, IsNear(-Z));
    EXPECT_THAT(rotation * Y, IsNear(-Y));
    EXPECT_THROW(GenerateRotationMinimizingFrame(p0, rotation, p0, p1, p2, p3, 0), std::domain_error);
}

TEST_F(GeometryTest, NoiseFadesTowardsBothEnds) {
    const auto noise = [](float time) {
        return CubicBezierCurvesUtils::GenerateNoise({0.3f, 1.6f, 0}, 2, 3, time, 0.4f);
    };
    EXPECT_EQ(noise(0), Vec3(0));
    EXPECT_EQ(noise(1), Vec3(0));
    // The strength fits 4t(1 - t), which is 0.75 at a quarter of the time and 1 at half.
    EXPECT_THAT(noise(0.25f), IsNear(noise(0.5f) * 0.75f));
    EXPECT_NE(noise(0.5f).x, noise(0.5f).y);
}

} // namespace
} // namespace pindra::tests
