/*
 * Tests sprites by loading them by name, reading the atlas page sizes and slicing a bordered panel
 * into a mesh at chosen sizes.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

#include <bit>

namespace pindra::tests {
namespace {

TEST(SpriteTest, AnUnknownSpriteNamesTheMissingFile) {
    EXPECT_THAT([] { Sprite("fx/nothing"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("assets/art/fx/nothing.svg")));
}

// Pages of one kind share the software rasteriser's shader for sprites, which the first frame then compiles but once.
TEST(SpriteTest, NoPageOfTheAtlasHasASideThatIsAPowerOfTwo) {
    for (const Atlas::Page& page : Atlas::Get().Pages()) {
        for (const int side : {page.width, page.height})
            EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(side))) << page.file << ": " << side;
    }
}

TEST(SpriteTest, ABorderKeepsItsSizeOrShrinksWithoutDistortion) {
    const Sprite panel("ui/rounded");
    const SpriteBorder border = panel.Border();
    // Gives the third vertex, which the checks below take for the inner corner of the bottom left
    // slice.
    const auto firstSlice = [&](Vec2 size) {
        Mesh mesh;
        mesh.AddSlices(panel, {{0, 0}, size});
        EXPECT_EQ(Vec2(mesh.LocalBounds().max), size);
        return mesh.vertices.at(2);
    };
    // With a border of zero the comparisons below would hold without proving anything.
    ASSERT_GT(border.left * border.bottom, 0);

    const Vec2 corner(border.left, border.bottom);
    EXPECT_EQ(Vec2(firstSlice({900, 700}).position), corner);
    EXPECT_EQ(firstSlice({900, 700}).uv, corner / panel.Size());
    // Half the width the two side borders need halves them, and the bottom border with them,
    // though 700 leaves it room.
    EXPECT_EQ(Vec2(firstSlice({(border.left + border.right) / 2, 700}).position), corner / 2.0f);
}

} // namespace
} // namespace pindra::tests
