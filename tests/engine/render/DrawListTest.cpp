/*
 * Checks how a draw list recognises that its leading shapes are the same as in the composition
 * before, and how a drawn frame uses this to avoid copying and comparing. The fixture composes the
 * same three squares again and again, and a test changes one thing in between. Each composition
 * has its own number, by which a frame can tell whether the list's knowledge refers to what the
 * frame has kept.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Screen.h"
#include "engine/render/DrawnFrame.h"
#include "support/EngineTest.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

namespace pindra::tests {
namespace {

// Three squares side by side, each in a batch of its own material, as a list composes them each frame.
class DrawListTest : public EngineTest {
protected:
    struct Square {
        Mesh mesh;
        Mat4 transform{1};
        Color tint;
        const Material* material;
        std::optional<Rect> clip;
    };

    DrawListTest() {
        Screen::Resize(100, 100);
        for (int index = 0; index < 3; ++index) {
            Square& square = squares.emplace_back();
            square.mesh.AddRect(Rect::Centred({0.5f * static_cast<float>(index) - 0.5f, 0}, {0.2f, 0.2f}));
            // Points into the fixture's own array, so copies of the squares, such as the one kept
            // for restoring them, still refer to the same materials. The array's fourth entry is
            // left over for a swap.
            square.material = &materials[index];
            materials[index].SetColor(Color(0.2f * static_cast<float>(index), 0, 0));
        }
    }

    void Compose() {
        list.Clear();
        list.BeginPass(Mat4(1), Quat(1, 0, 0, 0), std::nullopt);
        for (const Square& square : squares)
            list.Add(square.mesh, square.transform, {{0, 0}, {1, 1}}, square.tint,
                     {square.material, NoTexture, square.clip});
    }

    std::array<Material, 4> materials;
    std::vector<Square> squares;
    DrawList list;
};

TEST_F(DrawListTest, KnowsHowManyOfItsFirstShapesItWroteAsTheCompositionBefore) {
    // The number is how many leading shapes stay the same. When the second moves it is 1, not 2,
    // because counting stops at the first difference even though the third is unchanged.
    const std::vector<std::tuple<std::string, std::function<void()>, std::size_t>> cases{
        {"nothing changes", [] {}, 3},
        {"the second moves", [&] { squares[1].transform = glm::translate(Mat4(1), {0.01f, 0, 0}); }, 1},
        {"the third's tint changes", [&] { squares[2].tint = Color(1, 1, 1, 0.5f); }, 2},
        {"the first's triangles turn",
         [&] { std::ranges::rotate(squares[0].mesh.indices, squares[0].mesh.indices.begin() + 3); }, 0},
        {"the second leaves the screen, though the third stays",
         [&] { squares[1].transform = glm::translate(Mat4(1), {5, 0, 0}); }, 1},
        {"the second's tint changes, after a copy of it that its clip hides, which wrote the same where it lay",
         [&] {
             squares[1].tint = Color(1, 1, 1, 0.5f);
             // The hidden copy is written first and then dropped, leaving the new tint in the
             // place where the visible square is written next. Comparing with what lies there,
             // rather than with the composition before, would take the second square for
             // unchanged.
             Square hidden = squares[1];
             hidden.clip = Rect{{0, 0}, {1, 1}};
             squares.insert(squares.begin() + 1, hidden);
         },
         1},
        {"one more comes after them", [&] { squares.push_back(squares[0]); }, 3},
        {"the second's material is another, in the same batch: its state is for the picture to compare",
         [&] { squares[1].material = &materials[3]; }, 3},
    };
    for (const auto& [what, change, sameHead] : cases) {
        Compose();
        const std::uint64_t before = list.Composition();
        const auto kept = squares;
        change();
        Compose();
        EXPECT_EQ(list.SameHead(), sameHead) << what;
        EXPECT_EQ(list.CompositionBefore(), before) << what;
        // Holds for the case without a change too: the number stands for the act of composing, not
        // for the content.
        EXPECT_NE(list.Composition(), before) << what;
        // Undoes the change; the next round composes once more before it takes its own starting
        // number.
        squares = kept;
    }

    DrawList other;
    EXPECT_NE(other.Composition(), list.Composition()) << "no two lists share a composition";
    EXPECT_EQ(other.SameHead(), 0u);
}

// A drawn frame keeps only what the list did not write as the one before it, and compares only what the list does not
// know to be the same; compared in full, after compositions it did not see, it finds the same as before.
TEST_F(DrawListTest, AFrameKeptInPartIsTheSameAsIfKeptWhole) {
    const Viewport column{0, 0, 100, 100};
    DrawnFrame drawn;
    Compose();
    drawn.Keep(list, column, 0);
    Compose();
    EXPECT_TRUE(drawn.IsSame(list, column, 0)) << "known to be";

    squares[2].tint = Color(1, 1, 1, 0.5f);
    Compose();
    EXPECT_FALSE(drawn.IsSame(list, column, 0));
    drawn.Keep(list, column, 0);
    EXPECT_EQ(list.SameHead(), 2u) << "so the first two were not copied again";
    Compose();
    // Two compositions have passed since the frame was kept, so the one before this is not the one
    // the frame knows, and what the list says about its head cannot be relied on.
    Compose();
    EXPECT_TRUE(drawn.IsSame(list, column, 0)) << "compared in full";

    materials[0].SetColor(Color(0, 0, 1));
    Compose();
    EXPECT_FALSE(drawn.IsSame(list, column, 0)) << "a material changed, though every vertex is the same";
}

} // namespace
} // namespace pindra::tests
