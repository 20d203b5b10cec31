/*
 * Lays out rectangles, groups and labels on a canvas and compares their edges, in canvas units,
 * with sums worked out by hand. Edges converts from screen pixels, so the numbers hold whatever
 * the screen's resolution; the canvas measures 1080 by 1920 units until a test resizes the screen.
 * Changes made to the tree take effect in the layout when a frame runs, so the tests call
 * RunFrames before they measure.
 */
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "support/CanvasTest.h"

namespace pindra::tests {
namespace {

class LayoutTest : public CanvasTest {
protected:
    // Left, bottom, right and top in canvas units, from the bottom left of the screen.
    std::array<long, 4> Edges(const SceneObject& object) const {
        const Canvas& root = Canvas::Around(object);
        const Rect pixels = root.ScreenBounds(object.RequireComponent<RectTransform>());
        // Rounds to whole units, so small float errors do not fail a comparison.
        const auto units = [&](float value) { return std::lround(value / root.PixelsPerUnit()); };
        return {units(pixels.min.x), units(pixels.min.y), units(pixels.max.x), units(pixels.max.y)};
    }

    static SceneObject& AddItem(SceneObject& parent, Vec2 size) {
        return AddRect(parent, "Item", Placement::Centred(size));
    }
};

TEST_F(LayoutTest, RectanglesFollowTheScreenAndItsSafeAreaEvenWhileHidden) {
    SceneObject& safe = AddRect(canvas, "Safe");
    safe.AddComponent<SafeArea>();
    SceneObject& band = AddRect(safe, "Band", Placement::TopBand(100, {10, 20, 30}));
    SceneObject& corner = AddRect(band, "Corner", Placement::At(Anchor::BottomRight, {50, 40}, {-5, 5}));
    // The insets are left, top and right: 1920 - 20 = 1900 for the top, 100 less for the bottom,
    // and 1080 - 30 = 1050 for the right.
    EXPECT_THAT(Edges(band), ElementsAre(10, 1800, 1050, 1900));

    corner.SetLocalPosition(corner.LocalPosition() + Vec3(-100, 0, 0));
    // Moving the object directly carries over to the anchored position: -5 - 100 = -105.
    EXPECT_EQ(corner.RequireComponent<RectTransform>().AnchoredPosition(), Vec2(-105, 5));

    band.SetActive(false);
    Screen::Resize(1080, 2400, {{0, 0}, {1080, 2300}});
    RunFrames();
    // The band's bottom is now 2300 - 20 - 100 = 2180, and the corner sits 5 above it. Its right
    // edge is 1050 - 105 = 945.
    EXPECT_THAT(Edges(corner), ElementsAre(895, 2185, 945, 2225));
}

TEST_F(LayoutTest, ACanvasWithACameraFillsItsView) {
    SceneObject& eye = CreateObject("Camera");
    eye.SetPosition({3, 0, -10});
    SceneObject& inView = CreateObject("InView");
    inView.AddComponent<Canvas>(
        CanvasOptions{.camera = eye.AddComponent<Camera>(CameraSettings{.orthographicSize = 8})});
    const Button& button = AddControl(inView, "Corner", {-420, 840});
    RunFrames();

    // Size 8 is half the view's height, so 960 canvas units make 8 world units, or 120 to one. The
    // button is at 3 - 420 / 120 = -0.5 and 840 / 120 = 7.
    EXPECT_LT(glm::distance(button.Object().Position(), Vec3(-0.5f, 7, 0)), 1e-4f);
    EXPECT_LT(glm::distance(Inspection::PointOnButton("Corner").value(), Vec2(60, 900)), 0.01f);
}

TEST_F(LayoutTest, NestedGroupsSettleInTheFrameOfAChange) {
    SceneObject& column = AddRect(canvas, "Column", Placement::At(Anchor::BottomLeft, Vec2(0)));
    column.AddComponent<LineLayout>(Axis::Vertical,
                                    LineOptions{.spacing = 10, .padding = Insets::All(5), .fit = Fit::Both});
    SceneObject& first = AddItem(column, {100, 50});
    SceneObject& grid = AddItem(column, Vec2(0));
    grid.AddComponent<GridLayout>(
        GridOptions{.columns = 2, .cellSize = {90, 40}, .spacing = Vec2(20), .fit = Fit::Both});
    for (int i = 0; i < 3; ++i)
        AddItem(grid, Vec2(1));
    RunFrames();
    // The grid is 90 + 20 + 90 = 200 wide and, with two rows, 40 + 20 + 40 = 100 high. The column
    // adds its padding, the first item and the spacing: 210 by 5 + 50 + 10 + 100 + 5 = 170.
    EXPECT_THAT(Edges(column), ElementsAre(0, 0, 210, 170));
    EXPECT_THAT(Edges(first), ElementsAre(55, 115, 155, 165));
    // The single cell of the last row is centred in the grid.
    EXPECT_THAT(Edges(grid.Child(2)), ElementsAre(60, 5, 150, 45));

    grid.Child(0).SetActive(false);
    RunFrames();
    // Two cells fit in one row, which takes 60 off the height.
    EXPECT_THAT(Edges(column), ElementsAre(0, 0, 210, 110));

    first.SetSiblingIndex(1);
    RunFrames();
    // Second in order now means lowest, just above the padding.
    EXPECT_THAT(Edges(first), ElementsAre(55, 5, 155, 55));

    grid.Destroy();
    RunFrames();
    EXPECT_THAT(Edges(column), ElementsAre(0, 0, 110, 60));
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatAFittedLabelLeaves) {
    SceneObject& row = AddRect(canvas, "Row", Placement::BottomBand(100));
    row.AddComponent<LineLayout>(Axis::Horizontal);
    SceneObject& text = AddItem(row, {0, 100});
    Label& label = text.AddComponent<Label>("Hi");
    text.AddComponent<LabelFitter>(Fit::Width);
    for (const float share : {1.0f, 3.0f})
        AddItem(row, Vec2(100)).AddComponent<LayoutElement>(LayoutElement::Options{.flexible = share});
    RunFrames();
    // The text starts at the row's left edge, so its right edge is its width.
    const long shortWidth = Edges(text)[2];

    label.SetText("A much longer text");
    RunFrames();
    const long width = Edges(text)[2];
    EXPECT_GT(width, 4 * shortWidth);
    // The shares 1 and 3 divide what is left, and the items' own 100 units do not count. With a
    // label 280 wide, 800 remain, and the last item starts at 280 + 200 = 480.
    EXPECT_NEAR(Edges(row.Child(2))[0], width + (1080 - width) / 4.0, 1);
    EXPECT_EQ(Edges(row.Child(2))[2], 1080);
}

} // namespace
} // namespace pindra::tests
