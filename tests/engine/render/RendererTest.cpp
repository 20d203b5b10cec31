#include "engine/render/Renderer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/host/GlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/TextLayout.h"
#include "support/EngineTest.h"

#include <thread>

namespace pindra::tests {
namespace {

constexpr Color Red = Color::Hex(0xff0000);
constexpr Color Green = Color::Hex(0x00ff00);
constexpr Color Blue = Color::Hex(0x0000ff);

MATCHER_P(LooksLike, color, "") {
    *result_listener << fmt::format("it is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.04f;
}

// A column of 100 by 200 pixels, 20 to a world unit, in the middle of a picture of 200 by 200.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::Resize(100, 200);
        camera.Object().SetPosition({0, 0, -10});
    }

    static MeshRenderer& AddSquare(Vec3 position, Color color, const Material& material) {
        Mesh mesh;
        mesh.AddRect(Rect::Centred({}, {2, 2}), color);
        auto& square = CreateObject().AddComponent<MeshRenderer>(mesh, Share(material));
        square.Object().SetPosition(position);
        return square;
    }

    Snapshot Shoot() {
        renderer.DrawFrame({50, 0, 100, 200});
        return renderer.ReadPixels({0, 0, 200, 200});
    }

    // Draws, and gives the frame's draw calls, once it is certain that the frame looks as if drawn whole.
    int DrawCalls() {
        const Snapshot shot = Shoot();
        const int calls = renderer.DrawCalls();
        renderer.DrawLastFrameWhole({50, 0, 100, 200});
        EXPECT_EQ(renderer.ReadPixels({0, 0, 200, 200}).pixels, shot.pixels);
        return calls;
    }

    Camera& camera = CreateObject().AddComponent<Camera>(CameraSettings{.clearColor = Blue});
    GlWindow window{GlWindow::Kind::Offscreen, "", {200, 200}};
    Renderer renderer;
};

TEST_F(RendererTest, BlendsSpritesAndMeshesUprightInsideTheColumn) {
    AddSquare({0, 3, 0}, Red.WithAlpha(0.5f), Material());
    auto& confetti = CreateObject().AddComponent<SpriteRenderer>(Sprite("fx/confetti"));
    confetti.SetSize({4, 4});
    confetti.SetTint(Green);

    const Snapshot shot = Shoot();
    EXPECT_THAT(shot.At(100, 40), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(shot.At(100, 80), LooksLike(Green));
    EXPECT_THAT(shot.At(100, 126), LooksLike(Color::Hex(0x00d900))) << "its darker lip";
    EXPECT_THAT(shot.At(50, 190), LooksLike(Blue));
    EXPECT_THAT(shot.At(49, 190), testing::Not(LooksLike(Blue)));
    EXPECT_EQ(renderer.DrawCalls(), 2);
}

TEST_F(RendererTest, SolidThingsHideOneAnotherWithinOneCameraOnly) {
    camera.Settings().projection = Projection::Perspective;
    camera.Settings().cullingMask = Layers::Mask(Layers::Default);
    Material solid = Material::Solid("sprite");
    solid.SetCullsBackFaces(true);
    AddSquare({0, 0, 0}, Red, solid);
    AddSquare({0, 0, 1}, Color::Black(), solid).SetSortingOrder(1);
    AddSquare({0, 0, -1}, Color::White(), solid).Object().SetRotation(EulerRotation({0, 180, 0}));
    EXPECT_THAT(Shoot().At(100, 100), LooksLike(Red));

    CreateObject().AddComponent<Camera>(CameraSettings{.depth = 1, .cullingMask = Layers::Mask(1)});
    AddSquare({0, 0, 999}, Green, solid).Object().SetLayer(1);
    EXPECT_THAT(Shoot().At(100, 100), LooksLike(Green));
}

TEST_F(RendererTest, TheOverlayClipsAndWritesOutlinedText) {
    TextLayout text;
    text.Set("I", {.size = 100, .color = Green, .outlineWidth = 0.1f, .outlineColor = Red});
    const Subscription overlay = Painter::OverlayRequested().Subscribe([&](Painter& painter) {
        painter.DrawText(text, {50, 140});
        painter.SetClip(Rect{{-20, 0}, {30, 40}});
        painter.FillRect({{-100, 0}, {100, 200}}, Color::White());
    });

    const Snapshot shot = Shoot();
    EXPECT_THAT(shot.At(100, 60), LooksLike(Green));
    EXPECT_THAT(shot.At(112, 60), LooksLike(Red));
    EXPECT_THAT(shot.At(79, 160), LooksLike(Color::White()));
    EXPECT_THAT(shot.At(80, 160), LooksLike(Blue));
    EXPECT_THAT(shot.At(79, 159), LooksLike(Blue));
}

TEST_F(RendererTest, ABackdropThatStaysTheSameIsShownFromAPictureUntilItChanges) {
    const MaterialPtr material = Share(Material());
    Mesh mesh;
    mesh.AddRect(Rect::Centred({}, {2, 2}), Color::White());
    CreateObject().AddComponent<MeshRenderer>(mesh, material);
    Color over = Green;
    const Subscription overlay = Painter::OverlayRequested().Subscribe([&](Painter& painter) {
        painter.FillRect({{0, 180}, {100, 200}}, Color::White());
        painter.EndBackdrop();
        painter.FillRect({{0, 0}, {100, 20}}, over); // It would join the white one's batch, if not for the backdrop.
    });

    const Snapshot drawn = Shoot();
    EXPECT_EQ(renderer.DrawCalls(), 3);
    EXPECT_EQ(Shoot().pixels, drawn.pixels) << "while the picture is made";
    EXPECT_EQ(Shoot().pixels, drawn.pixels);
    EXPECT_EQ(renderer.DrawCalls(), 2) << "the picture and the green";

    over = Red;
    EXPECT_THAT(Shoot().At(100, 190), LooksLike(Red)) << "what covers the backdrop is drawn anew";
    Shoot();
    material->SetColor(Red.WithAlpha(0.5f));
    const Snapshot changed = Shoot();
    EXPECT_THAT(changed.At(100, 100), LooksLike(Color{0.5f, 0, 0.5f})) << "the same material, but changed";
    EXPECT_EQ(renderer.DrawCalls(), 3);
    for (int frame = 0; frame < 2; ++frame) {
        const Snapshot shot = Shoot();
        EXPECT_EQ(shot.pixels, changed.pixels);
        EXPECT_THAT(shot.At(50, 100), LooksLike(Blue)) << "the picture fills the column, and no more";
        EXPECT_THAT(shot.At(49, 100), testing::Not(LooksLike(Blue)));
    }
}

TEST_F(RendererTest, WhatABackdropCameraSeesIsShownFromAPictureWhileItAndTheTexturesStayTheSame) {
    camera.Settings().isBackdrop = true;
    MeshRenderer& red = AddSquare({-1.5f, 3, 0}, Red, Material());
    Material green;
    green.SetColor(Green);
    AddSquare({1.5f, -3, 0}, Color::White(), green);
    TextLayout text;
    text.Set("I", {.size = 100, .color = Color::White()});
    const Subscription overlay =
        Painter::OverlayRequested().Subscribe([&](Painter& painter) { painter.DrawText(text, {50, 140}); });
    const auto settle = [&] {
        for (int frame = 0; frame < 3; ++frame)
            Shoot();
    };

    const Snapshot drawn = Shoot();
    EXPECT_EQ(renderer.DrawCalls(), 3);
    settle();
    EXPECT_EQ(Shoot().pixels, drawn.pixels);
    EXPECT_EQ(renderer.DrawCalls(), 2) << "the picture and the text";

    // New glyphs go into the sheet that the backdrop's text may use too.
    text.Set("W", {.size = 40, .color = Color::White()});
    Shoot();
    EXPECT_EQ(renderer.DrawCalls(), 3);
    settle();
    EXPECT_EQ(renderer.DrawCalls(), 2);

    red.Object().SetPosition({-1.5f, 0, 0});
    const Snapshot moved = Shoot();
    EXPECT_EQ(renderer.DrawCalls(), 3);
    EXPECT_THAT(moved.At(60, 100), LooksLike(Red));
    EXPECT_THAT(moved.At(60, 40), LooksLike(Blue));
    EXPECT_THAT(moved.At(130, 160), LooksLike(Green));
    settle();
    EXPECT_EQ(Shoot().pixels, moved.pixels);
}

// Part of a board moves while the rest stays: the rest comes from a picture, and what moved is drawn anew over it
// where it was and where it is, with whatever else is seen there, in its turn.
TEST_F(RendererTest, WhatMovesInABackdropIsDrawnAnewOverItsPictureOnlyWhereItWasAndIs) {
    camera.Settings().isBackdrop = true;
    constexpr Color Yellow = Color::Hex(0xffff00);
    MeshRenderer& red = AddSquare({-1.5f, 3, 0}, Red, Material());
    Material green;
    green.SetColor(Green);
    AddSquare({1.5f, 0, 0}, Color::White(), green);
    Material yellow;
    yellow.SetColor(Yellow);
    MeshRenderer& moving = AddSquare({-1.5f, -3, 0}, Color::White(), yellow);
    const auto isAsIfDrawnWhole = [&](const Snapshot& shot) {
        renderer.DrawLastFrameWhole({50, 0, 100, 200});
        return renderer.ReadPixels({0, 0, 200, 200}).pixels == shot.pixels;
    };
    const auto move = [](MeshRenderer& square, Vec2 position) { square.Object().SetPosition({position, 0}); };

    // Draws, and gives the frame's draw calls, once it is certain that the frame looks as if drawn whole.
    Snapshot shot;
    const auto drawCalls = [&] {
        shot = Shoot();
        const int calls = renderer.DrawCalls();
        EXPECT_TRUE(isAsIfDrawnWhole(shot));
        return calls;
    };

    EXPECT_EQ(drawCalls(), 3);
    EXPECT_EQ(drawCalls(), 4) << "the picture is made of the three, and shown";
    EXPECT_EQ(drawCalls(), 1) << "the picture alone";

    for (const float x : {-1.25f, -1.0f, -0.5f, 0.0f}) {
        move(moving, {x, -3});
        EXPECT_EQ(drawCalls(), 2) << "the picture, and the yellow where it was and is, at " << x;
    }
    EXPECT_THAT(shot.At(100, 160), LooksLike(Yellow));
    EXPECT_THAT(shot.At(70, 160), LooksLike(Blue)) << "where it was";

    EXPECT_EQ(drawCalls(), 4) << "it stayed for a frame, and the picture is made anew";
    EXPECT_EQ(drawCalls(), 1);

    // The red is drawn first, before what stays the same.
    move(red, {-1.25f, 3});
    EXPECT_EQ(drawCalls(), 2) << "the picture, and the red alone";
    // It goes under the green, which is drawn over it again there.
    move(red, {1.0f, 0.5f});
    EXPECT_EQ(drawCalls(), 3) << "the picture, the red where it was and is, and the green over it";
    EXPECT_THAT(shot.At(115, 90), LooksLike(Green));
    EXPECT_THAT(shot.At(105, 80), LooksLike(Red));
    EXPECT_EQ(drawCalls(), 4);

    // A shape fewer, or one drawn in another turn, changes only where it lies.
    moving.SetEnabled(false);
    EXPECT_EQ(drawCalls(), 1) << "the picture, and the blue where the yellow was";
    EXPECT_THAT(shot.At(100, 160), LooksLike(Blue));
    moving.SetEnabled(true);
    EXPECT_EQ(drawCalls(), 1) << "as the picture shows it";
    moving.SetSortingOrder(-1);
    EXPECT_EQ(drawCalls(), 2) << "the picture, and the yellow, now drawn first";
    moving.SetSortingOrder(0);
    EXPECT_EQ(drawCalls(), 1);

    // Where much of the backdrop changes, it is drawn whole, and the picture made again once it stays.
    moving.Object().SetLocalScale({3, 3, 1});
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_EQ(drawCalls(), 4);
    EXPECT_EQ(drawCalls(), 1);
}

// What changes in many places at once, as ropes sway and screws shake all over a board, is drawn anew in each place,
// each batch in one draw whose triangles are cut to the places.
TEST_F(RendererTest, WhatChangesInManyPlacesIsDrawnAnewInEachWithOneDrawForEachBatch) {
    camera.Settings().isBackdrop = true;
    AddSquare({0, 0, 0}, Red.WithAlpha(0.5f), Material()).Object().SetLocalScale({2, 4.5f, 1});
    Material green;
    green.SetColor(Green.WithAlpha(0.75f));
    std::vector<MeshRenderer*> small;
    for (const float x : {-1.25f, 1.25f}) {
        for (const float y : {-3.5f, 0.0f, 3.5f}) {
            small.push_back(&AddSquare({x, y, 0}, Color::White(), green));
            small.back()->Object().SetLocalScale({0.5f, 0.5f, 1});
        }
    }

    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_EQ(DrawCalls(), 3) << "the picture is made, and shown";
    EXPECT_EQ(DrawCalls(), 1);
    for (const float step : {0.1f, 0.2f, 0.35f}) {
        for (MeshRenderer* square : small)
            square->Object().SetPosition(square->Object().Position() + Vec3(step, step / 2, 0));
        EXPECT_EQ(DrawCalls(), 3) << "the picture, then the red and the greens in all six places, at " << step;
    }
}

// Where the boxes of what changes overlap one another in a chain under deep layers, as a rope's box does a plate's and
// that a shutter's, the frame draws anew within little more than the boxes, rather than within the box around the
// chain: over half of the column here, which would be drawn whole.
TEST_F(RendererTest, WhatChangesInAChainOfOverlappingBoxesIsDrawnAnewWithinLittleMoreThanTheBoxes) {
    camera.Settings().isBackdrop = true;
    Material chained;
    chained.SetColor(Blue.WithAlpha(0.5f));
    std::vector<MeshRenderer*> chain;
    for (int link = 0; link < 7; ++link) {
        chain.push_back(&AddSquare({-1.8f + 0.6f * link, -2.4f + 0.8f * link, 0}, Color::White(), chained));
        chain.back()->Object().SetLocalScale({0.5f, 0.5f, 1});
        chain.back()->SetSortingOrder(-1);
    }
    for (int layer = 0; layer < 6; ++layer)
        AddSquare({0, 0, 0}, (layer % 2 ? Red : Green).WithAlpha(0.5f), Material()).Object().SetLocalScale({3, 6, 1});

    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_EQ(DrawCalls(), 3) << "the picture is made, and shown";
    EXPECT_EQ(DrawCalls(), 1);
    for (const float step : {0.05f, 0.1f, 0.15f}) {
        for (MeshRenderer* link : chain)
            link->Object().SetPosition(link->Object().Position() + Vec3(step, 0, 0));
        EXPECT_EQ(DrawCalls(), 3) << "the picture, then the chain and the layers over it, at " << step;
    }
}

// While what moves lies over many layers that stay the same, as a plate falls from the top of a deep board, the frame
// shows a picture of those layers and draws only what lies over them.
TEST_F(RendererTest, WhatMovesOverManyLayersIsDrawnOverAPictureOfTheLayersUnderIt) {
    camera.Settings().isBackdrop = true;
    MeshRenderer* top = nullptr;
    for (int layer = 0; layer < 10; ++layer) {
        top = &AddSquare({0, 0, 0}, (layer % 2 ? Red : Green).WithAlpha(0.5f), Material());
        top->Object().SetLocalScale({3, 6, 1});
    }
    Material yellow;
    yellow.SetColor(Color::Hex(0xffff00).WithAlpha(0.5f));
    MeshRenderer& moving = AddSquare({-1, -2, 0}, Color::White(), yellow);
    moving.Object().SetLocalScale({1.5f, 1.5f, 1});
    moving.SetSortingOrder(1);

    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_EQ(DrawCalls(), 3) << "the picture is made of all of it, and shown";
    EXPECT_EQ(DrawCalls(), 1);
    moving.Object().SetPosition({-0.5f, -2, 0});
    EXPECT_EQ(DrawCalls(), 3) << "a picture is made of the layers alone, and shown, and the yellow drawn over it";
    for (const float y : {-1.5f, -1.0f, 0.0f, 2.0f}) {
        moving.Object().SetPosition({-0.5f, y, 0});
        EXPECT_EQ(DrawCalls(), 2) << "the picture of the layers, and the yellow, at " << y;
    }

    EXPECT_EQ(DrawCalls(), 3) << "it stayed, and the picture is made of all of it again";
    EXPECT_EQ(DrawCalls(), 1);

    // Where the top layer changes too, the picture holds those under it, and the top layer is drawn from its batch.
    for (const float y : {1.0f, 0.0f, -1.0f}) {
        moving.Object().SetPosition({0, y, 0});
        top->Object().SetLocalScale({3, 6 + y, 1});
        DrawCalls();
    }
    EXPECT_EQ(DrawCalls(), 3) << "the picture of the nine, the tenth layer, and the yellow";

    // What lies over the layers may gain and lose shapes, and batches with them, from one frame to the next; the
    // frame that stays as the one before still has the picture made of all of it again.
    Material blue;
    blue.SetColor(Blue.WithAlpha(0.5f));
    MeshRenderer& marker = AddSquare({1, 2, 0}, Color::White(), blue);
    marker.SetSortingOrder(2);
    marker.SetEnabled(false);
    moving.Object().SetPosition({-0.5f, -1.5f, 0});
    EXPECT_EQ(DrawCalls(), 3) << "a picture is made of the ten layers, and shown, and the yellow drawn over it";
    for (const float y : {-1.0f, -0.5f, 0.0f}) {
        moving.Object().SetPosition({-0.5f, y, 0});
        marker.SetEnabled(!marker.IsEnabled());
        EXPECT_EQ(DrawCalls(), marker.IsEnabled() ? 3 : 2)
            << "the picture, the yellow, and the blue if it shows, at " << y;
    }
    EXPECT_EQ(DrawCalls(), 4) << "it stayed, and the picture is made of the layers, the yellow and the blue";
    EXPECT_EQ(DrawCalls(), 1);
}

// What first changed over the picture's layers and then stays, as the shapes do that a plate swinging on a deep board
// moved as it began to, joins the picture, drawn over the layers that it holds, and later frames draw only what lies
// over that.
TEST_F(RendererTest, ThePictureOfTheLayersGrowsByWhatSettlesOverThem) {
    camera.Settings().isBackdrop = true;
    const MaterialPtr blue = Share(Material());
    blue->SetColor(Blue);
    std::vector<MeshRenderer*> layers;
    for (int layer = 0; layer < 10; ++layer) {
        layers.push_back(&AddSquare({0, 0, 0}, (layer % 2 ? Red : Green).WithAlpha(0.5f), Material()));
        layers.back()->Object().SetLocalScale({3, 6, 1});
        // Layers 7 and 8 are a batch of their own, and so is the tenth over them.
        if (layer == 7 || layer == 8)
            layers.back()->SetSharedMaterial(blue);
    }
    EXPECT_EQ(DrawCalls(), 3);
    EXPECT_EQ(DrawCalls(), 4) << "the picture is made of all of it, and shown";

    layers[6]->Object().SetLocalScale({3, 5, 1});
    layers[9]->Object().SetLocalScale({3, 5, 1});
    EXPECT_EQ(DrawCalls(), 5) << "a picture of the six layers under them, shown, and the four over it";
    layers[9]->Object().SetLocalScale({3, 4, 1});
    EXPECT_EQ(DrawCalls(), 4) << "the seventh to ninth drawn over the picture, shown, and the tenth";
    for (const float height : {3.0f, 4.0f}) {
        layers[9]->Object().SetLocalScale({3, height, 1});
        EXPECT_EQ(DrawCalls(), 2) << "the picture of nine, and the tenth, at " << height;
    }
    // What the picture holds may look otherwise with every vertex as it was.
    blue->SetColor(Green);
    layers[9]->Object().SetLocalScale({3, 3, 1});
    EXPECT_GT(DrawCalls(), 2) << "the material of the eighth and ninth changed";
    layers[9]->Object().SetLocalScale({3, 4, 1});
    DrawCalls();

    // Once what it grew by changes again, the picture is made anew.
    layers[7]->Object().SetLocalScale({3, 5, 1});
    layers[9]->Object().SetLocalScale({3, 5, 1});
    DrawCalls();
    layers[9]->Object().SetLocalScale({3, 4, 1});
    DrawCalls();
    EXPECT_EQ(DrawCalls(), 4) << "it stayed, and the picture is made of all of it again";
    EXPECT_EQ(DrawCalls(), 1);
}

// Where what changes lies under many layers over the picture's, as a plate swings under the copies of a deep board over
// it, and changes little, a full picture of all of them is made, and later frames draw anew only within the changes:
// the picture of the layers under, and those over it.
TEST_F(RendererTest, WhatChangesLittleUnderManyLayersOverThePictureIsDrawnOverAFullPicture) {
    camera.Settings().isBackdrop = true;
    const auto addLayer = [&](int layer) {
        MeshRenderer& square = AddSquare({0, 0, 0}, (layer % 2 ? Red : Green).WithAlpha(0.5f), Material());
        square.Object().SetLocalScale({3, 6, 1});
        return &square;
    };
    std::vector<MeshRenderer*> layers;
    for (int layer = 0; layer < 6; ++layer)
        layers.push_back(addLayer(layer));
    // The seventh of ten, under three that cover the column.
    MeshRenderer& small = AddSquare({-1, -2, 0}, Blue.WithAlpha(0.5f), Material());
    small.Object().SetLocalScale({0.5f, 0.5f, 1});
    small.SetEnabled(false);
    for (int layer = 6; layer < 9; ++layer)
        layers.push_back(addLayer(layer));
    EXPECT_EQ(DrawCalls(), 1);
    EXPECT_EQ(DrawCalls(), 2) << "the picture is made of all of it, and shown";

    // It shows as the top layer changes: the picture is made of the six under it.
    small.SetEnabled(true);
    layers[8]->Object().SetLocalScale({3, 5, 1});
    EXPECT_EQ(DrawCalls(), 3) << "the six into the picture, the picture, and the four over it";
    small.Object().SetPosition({-0.9f, -2, 0});
    EXPECT_EQ(DrawCalls(), 2) << "the picture, and the four over it";
    small.Object().SetPosition({-0.8f, -2, 0});
    EXPECT_EQ(DrawCalls(), 3) << "the picture, and the four over it, into the full picture, and that shown";
    for (const float x : {-0.7f, -0.6f, -0.5f}) {
        small.Object().SetPosition({x, -2, 0});
        EXPECT_EQ(DrawCalls(), 3) << "the full picture, the picture within the change, and the four there, at " << x;
    }

    // Once it stays, the picture is made of all of it again.
    EXPECT_EQ(DrawCalls(), 2);
    EXPECT_EQ(DrawCalls(), 1);
}

// A window shows the last frame again rather than draw one that would look the same: whatever changes a pixel, and
// only that, has the frame drawn.
TEST_F(RendererTest, AFrameIsDrawnAgainOnlyWhenSomethingThatItShowsHasChanged) {
    const Viewport column{50, 0, 100, 200};
    MeshRenderer& square = AddSquare({0, 3, 0}, Red, Material());
    TextLayout text;
    text.Set("I", {.size = 60, .color = Green});
    const Subscription overlay =
        Painter::OverlayRequested().Subscribe([&](Painter& painter) { painter.DrawText(text, {50, 40}); });
    const auto drawsAgain = [&] { return renderer.DrawFrameIfChanged(column); };

    EXPECT_TRUE(drawsAgain()) << "nothing was drawn yet";
    EXPECT_FALSE(drawsAgain());
    EXPECT_FALSE(drawsAgain());

    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"it moves", [&] { square.Object().SetPosition({0, 2.5f, 0}); }},
        {"its material changes", [&] { square.OwnMaterial().SetColor(Green); }},
        {"it hides", [&] { square.SetEnabled(false); }},
        {"the text changes", [&] { text.Set("W", {.size = 60, .color = Green}); }},
        {"the camera moves", [&] { camera.Object().SetPosition({0.5f, 0, -10}); }},
        {"the clear colour changes", [&] { camera.Settings().clearColor = Red; }},
        {"something else was drawn", [&] { renderer.DrawFloor(column); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(drawsAgain()) << what;
        EXPECT_FALSE(drawsAgain()) << what << ", and then stays";
    }
    EXPECT_TRUE(renderer.DrawFrameIfChanged({0, 0, 100, 200})) << "in another column";

    renderer.DrawFrame(column);
    EXPECT_TRUE(drawsAgain()) << "after a frame drawn unasked, which it does not keep";
    const Snapshot drawn = renderer.ReadPixels({0, 0, 200, 200});
    EXPECT_FALSE(drawsAgain());
    EXPECT_EQ(renderer.ReadPixels({0, 0, 200, 200}).pixels, drawn.pixels) << "the framebuffer is left as it was";
}

// Without a backdrop of its own, all of a frame is one, so what moves in the overlay alone is drawn anew where it was
// and is, over the picture of the rest.
TEST_F(RendererTest, WhatMovesInAFrameWithoutABackdropIsDrawnAnewOverItsPicture) {
    for (const float x : {-1.5f, 1.5f}) {
        Material material;
        material.SetColor(x < 0 ? Red : Green);
        AddSquare({x, 3, 0}, Color::White(), material);
    }
    Rect moving{{0, 0}, {20, 20}};
    const Subscription overlay =
        Painter::OverlayRequested().Subscribe([&](Painter& painter) { painter.FillRect(moving, Green); });
    Shoot();
    Shoot();
    EXPECT_EQ(Shoot().pixels,
              (renderer.DrawLastFrameWhole({50, 0, 100, 200}), renderer.ReadPixels({0, 0, 200, 200})).pixels);
    for (const float x : {10.0f, 20.0f, 30.0f}) {
        moving = {{x, 0}, {x + 20, 20}};
        const Snapshot shot = Shoot();
        EXPECT_EQ(renderer.DrawCalls(), 2) << "the picture, and the green where it was and is";
        EXPECT_THAT(shot.At(50 + x + 10, 190), LooksLike(Green));
        EXPECT_THAT(shot.At(50 + x - 5, 190), LooksLike(Blue));
        renderer.DrawLastFrameWhole({50, 0, 100, 200});
        EXPECT_EQ(renderer.ReadPixels({0, 0, 200, 200}).pixels, shot.pixels) << "as if drawn whole, at " << x;
    }
}

// Whether another thread compiles the shaders that a frame needs first, or the driver refuses its context as it is
// made or once the thread tries it, in which case they are compiled one a frame.
class NewShadersTest : public RendererTest, public testing::WithParamInterface<Renderer::WarmerRefusal> {};

TEST_P(NewShadersTest, AFrameWaitsForThemAndThenLooksTheSame) {
    const bool isWarmed = GetParam() == Renderer::WarmerRefusal::None;
    Renderer::RefuseWarmer(GetParam());
    AddSquare({0, 3, 0}, Red.WithAlpha(0.5f), Material());
    AddSquare({0, -3, 0}, Green, Material::Background());
    CreateObject().AddComponent<SpriteRenderer>(Sprite("fx/confetti")).SetSize({2, 2});
    TextLayout text;
    text.Set("I", {.size = 100, .color = Green});
    const Subscription overlay =
        Painter::OverlayRequested().Subscribe([&](Painter& painter) { painter.DrawText(text, {50, 140}); });
    const Viewport column{50, 0, 100, 200};
    const auto waitsFor = [&] {
        int waits = 0;
        for (; !renderer.TryDrawFrame(column) && waits < 10'000; ++waits)
            std::this_thread::sleep_for(1ms);
        for (int finishing = 0; Renderer::IsWarming() && finishing < 10'000; ++finishing)
            std::this_thread::sleep_for(1ms);
        EXPECT_EQ(Renderer::WarmerContextCount(), 0) << "what the other threads drew with is given back";
        return waits;
    };

    // Without the thread, the frame compiles one of its four: the clear colour's, the blended square's, the sprite's
    // and the text's; the background shares the sprite's. Where the thread fails, it waits for that first.
    const int waits = waitsFor();
    if (isWarmed)
        EXPECT_GT(waits, 0);
    else if (GetParam() == Renderer::WarmerRefusal::AtStart)
        EXPECT_EQ(waits, 3) << "one a frame";
    else
        EXPECT_GE(waits, 4) << "one a frame, after the thread";
    const Snapshot tried = renderer.ReadPixels({0, 0, 200, 200});
    EXPECT_EQ(tried.pixels, Shoot().pixels);
    EXPECT_EQ(waitsFor(), 0) << "nothing new";

    AddSquare({0, 0, 0}, Red, Material("tint"));
    EXPECT_EQ(waitsFor() > 0, isWarmed) << "a new one, which the frame compiles itself when it is the only one";
    AddSquare({0, 0, 0}, Red, Material("missing"));
    EXPECT_LT(waitsFor(), 10'000) << "what cannot be read is left to the frame";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing.frag")));
}

std::string WarmerName(const testing::TestParamInfo<Renderer::WarmerRefusal>& info) {
    constexpr std::array names{"Warmed", "RefusedAtStart", "RefusedOnItsThread"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Warmers, NewShadersTest,
                         testing::Values(Renderer::WarmerRefusal::None, Renderer::WarmerRefusal::AtStart,
                                         Renderer::WarmerRefusal::OnItsThread),
                         WarmerName);

TEST_F(RendererTest, UnderACoverWhatNeedsANewShaderIsLeftOutUntilAnotherThreadHasCompiledIt) {
    const Viewport column{50, 0, 100, 200};
    const auto middle = [&] {
        renderer.DrawFrameWithoutWaiting(column);
        return renderer.ReadPixels({0, 0, 200, 200}).At(100, 100);
    };
    const auto finishWarming = [] {
        for (int waits = 0; Renderer::IsWarming() && waits < 10'000; ++waits)
            std::this_thread::sleep_for(1ms);
    };
    AddSquare({}, Red, Material());
    EXPECT_THAT(middle(), LooksLike(Red)) << "uncovered, it is drawn at once";

    std::optional<Renderer::Cover> cover(std::in_place);
    AddSquare({}, Green, Material("tint"));
    EXPECT_THAT(middle(), LooksLike(Red)) << "left out";
    finishWarming();
    EXPECT_THAT(middle(), testing::Not(LooksLike(Red))) << "ready";
    cover.reset();
    EXPECT_EQ(renderer.ReadPixels({0, 0, 200, 200}).pixels, Shoot().pixels);
}

// Whether the thread began under a cover that has since gone, or for what was expected just before it shows.
TEST_F(RendererTest, UncoveredNothingIsLeftOutThatAnotherThreadIsStillCompiling) {
    const Viewport column{50, 0, 100, 200};
    std::optional<Renderer::Cover> cover(std::in_place);
    AddSquare({}, Green, Material("tint"));
    renderer.DrawFrameWithoutWaiting(column);
    cover.reset();
    renderer.DrawFrameWithoutWaiting(column);
    EXPECT_EQ(renderer.ReadPixels({0, 0, 200, 200}).pixels, Shoot().pixels) << "after the cover";

    Material additive("tint");
    additive.SetBlending(Blend::Additive);
    const MeshRenderer& expected = AddSquare({0, 3, 0}, Red, additive);
    Renderer::Expect(expected.Object(), camera);
    renderer.DrawFrameWithoutWaiting(column);
    EXPECT_EQ(renderer.ReadPixels({0, 0, 200, 200}).pixels, Shoot().pixels) << "expected";
}

TEST_F(RendererTest, WhatIsExpectedIsCompiledOnAnotherThreadBeforeItShows) {
    const Viewport column{50, 0, 100, 200};
    const auto finishWarming = [] {
        for (int waits = 0; Renderer::IsWarming() && waits < 10'000; ++waits)
            std::this_thread::sleep_for(1ms);
    };
    AddSquare({}, Red, Material());
    renderer.DrawFrameWithoutWaiting(column);
    finishWarming();

    SceneObject& later = AddSquare({}, Green, Material("tint")).Object();
    later.SetActive(false);
    Renderer::Expect(later, camera);
    EXPECT_EQ(Renderer::WarmerContextCount(), 0) << "not before a frame";
    EXPECT_FALSE(renderer.DrawFrameIfChanged(column)) << "nothing that shows has changed";
    EXPECT_GT(Renderer::WarmerContextCount(), 0) << "yet it is compiled meanwhile";
    finishWarming();
    later.SetActive(true);
    EXPECT_TRUE(renderer.TryDrawFrame(column)) << "nothing new for the driver";
    EXPECT_EQ(renderer.ReadPixels({0, 0, 200, 200}).pixels, Shoot().pixels);
}

TEST_F(RendererTest, EveryShaderCompilesAndAMissingOneIsReportedOnce) {
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(Assets::Path("shaders"))) {
        if (file.extension() != ".frag")
            continue;
        AddSquare({}, Red, Material(file.stem()));
        AddSquare({}, Red, Material(file.stem())).SetTexture(Sprite("fx/glow"));
    }
    AddSquare({}, Red, Material("missing"));
    Shoot();
    Shoot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing.frag")));
}

TEST(SnapshotTest, AFileThatCannotBeWrittenIsAnError) {
    const Snapshot snapshot{1, 1, {0, 0, 0, 255}};
    EXPECT_THROW(snapshot.SavePng("/dev/full"), std::runtime_error);
}

} // namespace
} // namespace pindra::tests
