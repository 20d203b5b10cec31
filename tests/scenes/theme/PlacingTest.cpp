#include "scenes/theme/Theme.h"
#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

using namespace scenes;
using PlacingTest = CanvasTest;

// Where the art's pivot is drawn, in the object's own space.
Vec3 DrawnPivot(const Image& image) {
    const Rect& rect = image.Rectangle().LocalRect();
    const Vec2 art = image.CurrentSprite().Size();
    const Vec2 room = rect.Size() / art;
    const Vec2 drawn = art * std::min(room.x, room.y);
    return Vec3(rect.Centre() + (image.CurrentSprite().Pivot() - 0.5f) * drawn, 0);
}

// The needle's foot and the tutorial finger's tip stay put however they turn or scale, a picture fitted into a square
// too. Anything else keeps to its middle.
TEST_F(PlacingTest, APictureTurnsAndScalesAboutThePointThatItsArtMarks) {
    const std::array pictures{AddPicture(canvas, "win/needle").At(Anchor::Bottom, {0, 300}),
                              AddIcon(canvas, "puzzle/tutorial/hand", 160).On(Anchor::Centre, {15, -75}),
                              AddIcon(canvas, "ui/life", 160).On(Anchor::Left, {200, 0})};
    for (const Node<Image>& picture : pictures) {
        SceneObject& object = picture.Object();
        const Vec3 before = object.TransformPoint(DrawnPivot(*picture));
        object.SetLocalRotation(RotationZ(70));
        object.SetLocalScale(0.4f);
        const Vec3 after = object.TransformPoint(DrawnPivot(*picture));
        EXPECT_NEAR(glm::distance(before, after), 0, 0.01f) << picture->CurrentSprite().Name();
    }
}

} // namespace
} // namespace pindra::tests
