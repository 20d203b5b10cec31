/*
 * Checks the canvas helpers: gradients, quick text, placement, overlap, conversion of positions
 * and scrolling to a point. Each test builds its objects on the fixture's canvas and reads back
 * either their rectangles or, through `composer`, the vertices that would be drawn. The expected
 * numbers mix canvas units with screen pixels, so a change to the canvas or screen size moves many
 * of them.
 */
#include "engine/core/Polygon.h"
#include "engine/render/FrameComposer.h"
#include "support/CanvasTest.h"
#include "support/Near.h"
#include "utilities/scene/CreationUtils.h"
#include "utilities/ui/CanvasPositioning.h"
#include "utilities/ui/GraphicExtensions.h"
#include "utilities/ui/RectTransformExtensions.h"
#include "utilities/ui/ScrollViewFocusExtensions.h"
#include "utilities/ui/UIGradient.h"
#include "utilities/ui/UIGradientUtils.h"

namespace pindra::tests {
namespace {

using namespace utilities;
using namespace utilities::Utils;
using namespace utilities::RectTransformExtensions;
using namespace utilities::ScrollViewFocusExtensions;

constexpr Color Red = Color::Hex(0xff0000), Blue = Color::Hex(0x0000ff);

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

class InterfaceTest : public CanvasTest {
protected:
    RectTransform& AddBox(Vec2 size, Vec2 position = {}) {
        return CreationUtils::DrawSprite(Color(), canvas, position, size);
    }

    // A window of 200 by 200 on a column that is 1000 high, which it shows from the top.
    ScrollView& AddList() {
        // The content is 800 higher than its window, so a normalised y of 1 is the top, 0 the
        // bottom, and 0.25 lies 200 above the bottom.
        SceneObject& viewport = AddRect(canvas, "List", Placement::Centred(Vec2(200)));
        auto& content = RectTransform::CreateChild(viewport, "Content", Placement::At(Anchor::Top, {200, 1000}));
        return viewport.AddComponent<ScrollView>(ScrollView::Options{content});
    }

    FrameComposer composer;
};

TEST_F(InterfaceTest, AGradientTintsVerticesByTheirPlace) {
    RectTransform& box = AddBox({200, 100});
    box.SetPivot(Anchor::BottomLeft);
    auto& gradient = box.Object().AddComponent<UIGradient>();
    // With the pivot at the bottom left, local positions run from 0 to 200 and 0 to 100. Angle 0
    // goes from blue at the bottom to red at the top, angle 90 from left to right. At 45 degrees
    // the bottom right corner is half red if the box counts as square, and about 0.72 red if its
    // real ratio counts.
    const struct {
        float angle;
        bool ignoreRatio;
        Vec2 position;
        float redShare;
    } cases[]{{0, true, {0, 100}, 1},     {0, true, {0, 0}, 0},
              {0, true, {30, 50}, 0.5f},  {0, true, {0, 900}, 1},
              {90, true, {0, 80}, 0},     {90, true, {150, 0}, 0.75f},
              {45, true, {200, 0}, 0.5f}, {45, false, {200, 0}, 0.5f + 0.5f / std::sqrt(5.0f)}};
    for (const auto& [angle, ignoreRatio, position, redShare] : cases) {
        gradient.Settings() = {Red, Blue, angle, ignoreRatio};
        // The gradient multiplies the colour already there, so blue comes out at half strength: a
        // red share of 0.75 gives (0.75, 0, 0.125).
        Mesh mesh{.vertices = {{.position = {position, 0}, .color = {1, 1, 0.5f}}}};
        gradient.ModifyMesh(mesh);
        EXPECT_THAT(Channels(mesh.vertices[0].color), IsNear(Vec3(redShare, 0, (1 - redShare) / 2))) << angle;
    }
}

TEST_F(InterfaceTest, AGradientReachesImagesAndLabelsAndItsChangesShowAtOnce) {
    SceneObject& label = AddRect(canvas, "Label");
    label.AddComponent<Label>("A");
    for (SceneObject* const object : {&label, &AddBox({100, 100}).Object()}) {
        const auto drawn = [&] { return Channels(composer.Compose().Vertices().at(0).color); };
        auto& gradient = object->AddComponent<UIGradient>(GradientSettings{Red, Red});
        EXPECT_EQ(object->AddComponent<SetDirty>().Target().Get(), object->GetComponent<Graphic>());
        EXPECT_EQ(drawn(), Channels(Red));
        gradient.Settings() = {Blue, Blue};
        EXPECT_EQ(drawn(), Channels(Blue));
        gradient.SetEnabled(false);
        EXPECT_EQ(drawn(), Vec3(1));
        // Vertex 0 belongs to whatever is drawn first, so the label must be hidden before the box
        // is looked at.
        object->SetActive(false);
    }
}

TEST_F(InterfaceTest, GradientMaths) {
    // Ends this close count as equal and give 0, where dividing by their distance would give a
    // huge number.
    EXPECT_EQ(UIGradientUtils::InverseLerp(2, 2.000001f, 5), 0);
    EXPECT_EQ(UIGradientUtils::InverseLerp(0, 10, 15), 1);
    EXPECT_EQ(UIGradientUtils::BilinearLerp(Red, Blue, Color::Black(), Color::Black(), {0.5f, 0.5f}),
              (Color{0.25f, 0, 0.25f}));
    // Positions run on past the end, to 3, while colours wrap as bytes: red is 255 * 1.5 = 382,
    // less 256, and blue is 255 * -0.5 = -127, plus 256.
    const Vertex beyond = UIGradientUtils::Lerp({.color = Blue}, {.position = Vec3(2), .color = Red}, 1.5f);
    EXPECT_EQ(beyond.position, Vec3(3));
    EXPECT_THAT(Channels(beyond.color) * 255.0f, IsNear(Vec3(382 - 256, 0, 256 - 127)));
}

TEST_F(InterfaceTest, QuickTextRunsRightFromItsPosition) {
    CreationUtils::DrawTextUI("Hello there", canvas, {100, 0}, 60);
    std::vector<Vec2> corners;
    for (const DrawVertex& vertex : composer.Compose().Vertices())
        corners.emplace_back(vertex.position);
    const Rect bounds = Polygon::Bounds(corners);
    // The middle is at (270, 480), and 100 canvas units cover 50 pixels, so the text begins near
    // 320.
    EXPECT_NEAR(bounds.min.x, 320, 5);
    EXPECT_NEAR(bounds.Centre().y, 480, 5);
}

TEST_F(InterfaceTest, RectanglesArePlacedByTheirCornersAndGrowAboutTheirPivots) {
    RectTransform& box = AddBox({100, 50});
    box.SetPivot({0.25f, 0});
    // The pivot sits 25 from the left and 75 from the right, on the bottom edge. A right top
    // corner at the origin therefore puts it at (-75, -50). The last row leaves the pivot at the
    // origin, on which the width check relies: 120 splits into 30 and 90.
    for (const auto& [place, pivot] : {std::pair{&SetLeftBottomPosition, Vec2(25, 0)},
                                       {&SetLeftTopPosition, {25, -50}},
                                       {&SetRightBottomPosition, {-75, 0}},
                                       {&SetRightTopPosition, {-75, -50}},
                                       {&SetPositionOfPivot, {0, 0}}}) {
        place(box, {0, 0});
        EXPECT_EQ(box.AnchoredPosition(), pivot);
    }
    SetWidth(box, 120);
    EXPECT_EQ(box.OffsetMin(), Vec2(-30, 0));
    EXPECT_EQ(box.OffsetMax(), Vec2(90, 50));
}

TEST_F(InterfaceTest, RectanglesThatOnlyTouchDoNotOverlap) {
    canvas.RequireComponent<Canvas>().SetPixelsPerUnit(1);
    const RectTransform& box = AddBox({100, 100});
    // At 50 the other box starts exactly at the centre of `box`, which counts as covering it; at
    // -50 it ends there, which does not.
    const std::tuple<float, bool, bool> cases[]{
        {100, false, false}, {99, true, false}, {50, true, true}, {-50, true, false}};
    for (const auto& [x, overlaps, coversCentre] : cases) {
        const RectTransform& other = AddBox({100, 100}, {x, 0});
        EXPECT_EQ(CheckOverlap(box, other), overlaps) << x;
        EXPECT_EQ(CheckCenterOverlap(box, other), coversCentre) << x;
    }
    // The scale widens the rectangle from its lower left corner: 220 stays, and 320 becomes 420.
    EXPECT_EQ(GetWorldRect(box, {2, 1}), (Rect{{220, 430}, {420, 530}}));
}

TEST_F(InterfaceTest, PointsOfTheScreenAndTheWorldLandOnTheCanvas) {
    using namespace CanvasPositioningExtensions;
    RunFrames();
    const Canvas& root = canvas.RequireComponent<Canvas>();
    const Camera& camera = CreateObject().AddComponent<Camera>();
    EXPECT_EQ(ViewportToCanvasPosition(root, {0.5f, 0.5f, 7}), Vec3(0));
    EXPECT_EQ(ScreenToCanvasPosition(root, {540, 960}), Vec3(540, 960, 0));
    EXPECT_THAT(WorldToCanvasPosition(root, {0, 2.5f, 1}, camera), IsNear(Vec3(0, 480, 0)));
    // A point at 2 raised by 0.5 is the 2.5 of the check before, so it lands at 480 too.
    EXPECT_THAT(UIUtils::WorldToCanvas({0, 2, 1}, 0.5f, camera, canvas.RequireComponent<RectTransform>()),
                IsNear(Vec2(0, 480)));

    const RectTransform& from = AddBox({10, 10}, {200, -300});
    auto& to = RectTransform::CreateChild(canvas, "To", Placement::At(Anchor::TopLeft, {50, 50}));
    to.SetAnchoredPosition(UIUtils::SwitchToRectTransform(from, to));
    EXPECT_THAT(to.Object().Position(), IsNear(from.Object().Position()));
}

TEST_F(InterfaceTest, FocusCentresAPointAsFarAsTheListGoes) {
    ScrollView& list = AddList();
    // Centring 300 in a window of 200 puts the lower edge at 200, and 200 / 800 is 0.25. Heights 0
    // and 1000 would need -100 and 900, and are held at the ends.
    for (const auto& [height, position] : {std::pair{0.0f, 0.0f}, {300, 0.25f}, {1000, 1}}) {
        FocusAtPoint(list, {0, height});
        EXPECT_FLOAT_EQ(list.NormalizedPosition().y, position);
    }
    // At a tenth of its size the content is 100 high and fits the window, so there is nowhere to
    // scroll and the position stays.
    list.Content().Object().SetLocalScale(0.1f);
    EXPECT_EQ(CalculateFocusedScrollPosition(list, Vec2(0, 300)), list.NormalizedPosition());
}

TEST_F(InterfaceTest, AnEasedFocusSlowsDownAndEndsOnItsItem) {
    ScrollView& list = AddList();
    const auto& item = RectTransform::CreateChild(list.Content().Object(), "Item",
                                                  Placement::At(Anchor::Bottom, {200, 100}, {0, 250}));
    int completions = 0;
    StartFocus(list, item, 2, [&] { ++completions; });
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    RunFor(0.5s);
    // The item's centre is at 300, so the way goes from 1 to 0.25. After half a second 0.65 of
    // that 0.75 is covered, which leaves the list near 0.51.
    EXPECT_NEAR(list.NormalizedPosition().y, 1 - 0.75 * 0.65, 0.01);
    EXPECT_EQ(completions, 0);
    RunFor(2s);
    EXPECT_THAT(Vec2(item.WorldBounds().Centre()), IsNear(middle));
    EXPECT_EQ(completions, 1);

    // A speed of zero or less jumps to the end and reports completion at once, with no frame run
    // in between.
    for (const auto& [speed, height, position] : {std::tuple{0, 1000, 1}, {-1, 0, 0}}) {
        FocusAtPointRoutine(list, {0, height}, speed, [&] { ++completions; }).Forget();
        EXPECT_EQ(list.NormalizedPosition().y, position);
    }
    EXPECT_EQ(completions, 3);
}

} // namespace
} // namespace pindra::tests
