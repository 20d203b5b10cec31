/*
 * Checks that a camera's conversions between world, screen, clip space and rays agree with one
 * another, in both projections, and that the main camera is looked up among the enabled ones. One
 * world point is sent through each conversion and brought back, so no expected pixel has to be
 * known.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, PointsRaysAndTheDrawnPictureAgree) {
    for (const Projection projection : {Projection::Orthographic, Projection::Perspective}) {
        SceneObject& object = CreateObject();
        object.SetPosition({1, 4, -10});
        object.SetRotation(EulerRotation({25, -10, 0}));
        // Scale is no part of a view; were it to slip into one of the conversions, they would
        // disagree.
        object.SetLocalScale(3);
        const Camera& camera = object.AddComponent<Camera>(CameraSettings{.projection = projection});

        const Vec3 world(0.5f, 1, 2);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        const Vec4 clip = camera.WorldToClip() * Vec4(world, 1);
        const Ray ray = camera.ScreenPointToRay(screen);

        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3f);
        // Clip coordinates run from -1 to 1 after the division by w, so adding 1 and taking half
        // the screen size gives pixels.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * Screen::Size() / 2.0f, Vec2(screen)), 0.01f);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-3f);
        // The camera stands at z = -10, so this point is behind it and gets a negative depth.
        EXPECT_LT(camera.WorldToViewportPoint({1, 4, -20}).z, 0);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneThatSaysSo) {
    CreateObject().AddComponent<Camera>();
    Camera& main = CreateObject().AddComponent<Camera>(CameraSettings{.isMain = true});
    EXPECT_EQ(Camera::Main(), &main);
    EXPECT_EQ(main.WorldToScreenPoint({0, 5, 7}), Vec3(270, 960, 7));

    main.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace pindra::tests
