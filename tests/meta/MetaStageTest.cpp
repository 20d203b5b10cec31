#include "meta/view/MetaStage.h"

#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

using namespace meta;

using MetaStageTest = EngineTest;

// The width always fills the screen; a wide screen backs off further, so that the height fits too, and a change of
// screen fits again.
TEST_F(MetaStageTest, TheCameraFitsTheWidthAndAtLeastTheHeight) {
    SceneObject& eye = CreateObject();
    eye.SetRotation(EulerRotation({33, 0, 0}));
    Camera& camera = eye.AddComponent<Camera>(CameraSettings{.projection = Projection::Perspective, .fieldOfView = 28});
    eye.AddComponent<MetaLocationCamera>(camera, 3.92f, 8.2f);

    struct Case {
        Vec2 size;
        Vec2 halfView;
    };
    for (const Case& sample :
         {Case{{540, 1200}, {3.92f, 8.711f}}, Case{{540, 960}, {4.6125f, 8.2f}}, Case{{600, 1600}, {3.92f, 10.453f}}}) {
        Screen::Resize(static_cast<int>(sample.size.x), static_cast<int>(sample.size.y));
        const float halfHeight = glm::length(eye.Position()) * std::tan(glm::radians(14.0f));
        const Vec2 halfView(halfHeight * sample.size.x / sample.size.y, halfHeight);
        EXPECT_NEAR(halfView.x, sample.halfView.x, 1e-3f) << sample.size.x << "x" << sample.size.y;
        EXPECT_NEAR(halfView.y, sample.halfView.y, 1e-3f) << sample.size.x << "x" << sample.size.y;
        EXPECT_LT(glm::length(glm::cross(eye.Position(), camera.Forward())), 1e-3f);
    }
}

} // namespace
} // namespace pindra::tests
