/*
 * Checks which shapes a frame contains, in what order they are drawn and how they are gathered
 * into batches. Sprites carry a number in the red of their tint, and the tests read it back from
 * the composed vertices, so an expected order is a plain list of numbers. Reading the numbers or
 * the draw calls composes a new frame each time, which matters wherever the composer builds on the
 * frame before. The camera stands at z = -10 and looks along z, so a larger z is farther away and
 * is drawn earlier.
 */
#include "engine/render/FrameComposer.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/EngineTest.h"

#include <functional>

namespace pindra::tests {
namespace {

class FrameComposerTest : public EngineTest {
protected:
    FrameComposerTest() { camera.Object().SetPosition({0, 0, -10}); }

    // Its tint's red tells it from the others.
    static SpriteRenderer& AddSprite(int id, Vec3 position = {}, MaterialPtr material = nullptr) {
        auto& sprite = CreateObject().AddComponent<SpriteRenderer>(Sprite("fx/glow"), std::move(material));
        sprite.Object().SetPosition(position);
        sprite.SetTint({static_cast<float>(id), 1, 1});
        return sprite;
    }

    std::vector<int> DrawnIds() {
        std::vector<int> ids;
        const DrawList& list = composer.Compose();
        for (const DrawBatch& batch : list.Batches()) {
            // A sprite is two triangles, that is six indices, so the first index of every six is
            // enough to identify it.
            for (std::size_t i = 0; i < batch.indices.size(); i += 6)
                ids.push_back(static_cast<int>(list.Vertices()[batch.indices[i]].color.r));
        }
        return ids;
    }

    std::size_t DrawCalls() { return composer.Compose().Batches().size(); }

    Camera& camera = CreateObject().AddComponent<Camera>();
    FrameComposer composer;
};

TEST_F(FrameComposerTest, SortsByQueueThenOrderThenDepthThenAge) {
    // Its sorting order of -1 and its depth would both put it in front of the list; the higher
    // queue alone sends it to the end.
    AddSprite(5, {0, 0, 9}, Share(Material("sprite", 3010))).SetSortingOrder(-1);
    AddSprite(4, {0, 0, 9}).SetSortingOrder(1);
    SpriteRenderer& older = AddSprite(2);
    AddSprite(3);
    AddSprite(1, {0, 0, 1});
    older.SetEnabled(false);
    // Switching it off and on again must not make it younger than sprite 3, which has the same
    // queue, order and depth.
    older.SetEnabled(true);

    EXPECT_THAT(DrawnIds(), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(DrawCalls(), 1u);
}

// Each frame tries the order of the last one first, which must give way wherever that no longer sorts.
TEST_F(FrameComposerTest, TheOrderOfTheLastFrameHoldsOnlyWhileItStillSorts) {
    SpriteRenderer& first = AddSprite(1, {0, 0, 2});
    AddSprite(2, {0, 0, 1});
    SpriteRenderer& third = AddSprite(3);
    SpriteRenderer& fourth = AddSprite(4, {0, 0, 4});
    fourth.SetEnabled(false);
    // The steps build on one another: each changes the scene that the step before has left, and
    // the composer keeps its memory of the last order throughout.
    const std::vector<std::pair<std::function<void()>, std::vector<int>>> steps = {
        {[] {}, {1, 2, 3}},
        {[] {}, {1, 2, 3}},
        {[&] { third.Object().SetPosition({0, 0, 3}); }, {3, 1, 2}},
        {[&] { first.SetSortingOrder(1); }, {3, 2, 1}},
        {[&] { first.SetSortingOrder(0); }, {3, 1, 2}},
        {[&] {
             // One sprite goes as another comes, so the count stays at three; an order remembered
             // by length alone would still seem to fit.
             third.SetEnabled(false);
             fourth.SetEnabled(true);
         },
         {4, 1, 2}},
        {[&] {
             first.SetEnabled(false);
             first.SetEnabled(true);
         },
         {4, 1, 2}},
        {[&] { first.Object().SetPosition({0, 0, -1}); }, {4, 2, 1}},
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step].first();
        EXPECT_EQ(DrawnIds(), steps[step].second) << "step " << step;
    }
}

TEST_F(FrameComposerTest, LeavesOutWhatTheCameraCannotSee) {
    camera.Settings().cullingMask = Layers::Mask(Layers::Default);
    // The first five sprites each fail for a different reason: destroyed, on a layer outside the
    // mask, far to the side, inactive, and hidden from cameras.
    AddSprite(1).Object().Destroy();
    AddSprite(2).Object().SetLayer(3);
    AddSprite(3, {50, 0, 0});
    AddSprite(4).Object().SetActive(false);
    AddSprite(5).SetSeenByCameras(false);
    AddSprite(6);
    RunFrames();
    EXPECT_THAT(DrawnIds(), ElementsAre(6));
}

TEST_F(FrameComposerTest, AShapeJoinsAnEarlierBatchOnlyPastWhatItDoesNotOverlap) {
    AddSprite(1);
    AddSprite(2, {0, 3, 0}).OwnMaterial().SetFloat("_Radius", 1);
    SpriteRenderer& last = AddSprite(3);
    // Sprite 3 lies clear of sprite 2, so it can be drawn before it, in the batch of sprite 1,
    // without changing the picture.
    EXPECT_THAT(DrawnIds(), ElementsAre(1, 3, 2));
    EXPECT_EQ(DrawCalls(), 2u);

    last.Object().SetPosition({0, 2.5f, 0});
    // Now it overlaps sprite 2 and has to be drawn over it, which costs a third batch.
    EXPECT_THAT(DrawnIds(), ElementsAre(1, 2, 3));
    EXPECT_EQ(DrawCalls(), 3u);
}

TEST_F(FrameComposerTest, AnOwnMaterialIsCopiedOnce) {
    const MaterialPtr shared = Share(Material("lit"));
    SpriteRenderer& sprite = AddSprite(1, {}, shared);
    sprite.OwnMaterial().SetColor(Color::Black());

    // Asking again must return the same copy: a fresh one from the shared material would be white,
    // and a copy of the copy would carry the suffix twice.
    EXPECT_EQ(sprite.OwnMaterial().GetColor(), Color::Black());
    EXPECT_EQ(sprite.OwnMaterial().Name(), "lit (Instance)");
    EXPECT_EQ(shared->GetColor(), Color::White());
}

TEST_F(FrameComposerTest, NoLetterIsLostWhenTheGlyphSheetFillsUp) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    CreateObject().AddComponent<TextMesh>(letters, TextStyle{.size = 3, .outlineWidth = 0.1f});
    // The size of the glyph sheet is read before the first composition, so the growth checked at
    // the end is caused by drawing these letters.
    const int side = composer.Glyphs().Side();

    // With an outline a letter takes two quads, so 52 letters give 104. The sheet grows during
    // this composition, and letters placed before that must still be there.
    EXPECT_EQ(DrawnIds().size(), 2 * letters.size());
    EXPECT_GT(composer.Glyphs().Side(), side);
}

} // namespace
} // namespace pindra::tests
