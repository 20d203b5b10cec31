/*
 * Lays out short texts and checks the glyphs, line counts, fitted sizes and extents that come
 * back. Expected widths are mostly measured with the same layout code, so the line breaking cases
 * do not depend on the font's exact metrics. Every test goes through Lay, whose default box of
 * zero sets no limit.
 */
#include "engine/render/text/TextLayout.h"

#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

TextLayout Lay(std::string_view text, const TextStyle& style = {}, Vec2 box = {}) {
    TextLayout layout;
    layout.Set(text, style, box);
    return layout;
}

float WidthOf(std::string_view text) {
    return Lay(text).Size().x;
}

TEST(TextLayoutTest, KernsAndReadsUtf8) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
    // The space yields no glyph, so four characters give three.
    EXPECT_EQ(Lay("5 €é").Glyphs().size(), 3u);
    // Neither stray byte is valid UTF-8, yet each still yields a glyph.
    EXPECT_EQ(Lay("a\xff\xc3").Glyphs().size(), 3u);
}

TEST(TextLayoutTest, BreaksLines) {
    // A width of 0 never wraps. One unit too few moves a word down, trailing spaces add no line,
    // and a word too long for the box is split: five letters at two to a line make three.
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"", 100, 0},
        {"one two three", 0, 1},
        {"one two three", WidthOf("one two three"), 1},
        {"one two three", WidthOf("one two three") - 1, 2},
        {"one   two   ", WidthOf("one two") - 1, 2},
        {"one\n\ntwo", 0, 3},
        {"mmmmm", WidthOf("mm"), 3},
        {" ab", 1, 2},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(Lay(text, {.wraps = true}, {width, 0}).LineCount(), lines) << text << " in " << width;
}

TEST(TextLayoutTest, ShrinksToFitButNoFurtherThanAllowed) {
    const TextStyle style{.wraps = true, .minFitScale = 0.5f};
    EXPECT_EQ(Lay("Go", style, {300, 100}).FittedSize(), style.size);
    // Even half size is too large for this box, so the shrinking stops at minFitScale.
    EXPECT_EQ(Lay("Far too much for so small a box", style, {60, 30}).FittedSize(), style.size / 2);

    // The height would allow several lines, but a single word shrinks to the width rather than
    // being split.
    const TextLayout word = Lay("Congratulations", style, {300, 500});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_NEAR(word.Size().x, 295, 5.1f);
}

TEST(TextLayoutTest, AlignsInTheBox) {
    const Vec2 box(400, 200);
    // Extents are measured from the centre of the box, so its bottom left is (-200, -100).
    const Rect bottomLeft = Lay("Hi", {.align = TextAlign::Left, .anchor = TextAnchor::Bottom}, box).Extent();
    const Rect topRight = Lay("Hi", {.align = TextAlign::Right, .anchor = TextAnchor::Top}, box).Extent();
    EXPECT_LT(glm::distance(bottomLeft.min, -box / 2.0f), 0.01f);
    EXPECT_LT(glm::distance(topRight.max, box / 2.0f), 0.01f);
}

TEST(TextLayoutTest, ColourTagsNestAndFalseOnesAreText) {
    // Eight digits carry alpha in the last two. Closing the inner tag brings back red, not the
    // default.
    const TextLayout layout = Lay("a<color=#ff0000>é<color=#00ff0000>c</color>d</color>e");
    std::vector<std::optional<Color>> colors;
    for (const TextLayout::Glyph& glyph : layout.Glyphs())
        colors.push_back(glyph.color);
    const Color red = Color::Hex(0xff0000);
    EXPECT_THAT(colors, ElementsAre(std::nullopt, red, Color::Hex(0x00ff00, 0), red, std::nullopt));

    for (const char* text : {"1 < 2", "<color=#12>x", "<color=#ff0000", "x</color>"})
        EXPECT_EQ(WithoutTags(text), text);
    EXPECT_EQ(Lay("<color=#ff0000>", {.isRichText = false}).Glyphs().size(), 15u);
}

} // namespace
} // namespace pindra::tests
