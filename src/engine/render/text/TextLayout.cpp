/*
 * Breaks shaped text into lines, shrinks it until it fits its box, and places each glyph relative
 * to the box's centre, y up. `Set` skips all work when nothing changed; otherwise `Arrange` shapes
 * once and calls `BreakLines` for each size it tries. Glyph lengths stay in ems until the size is
 * settled, which is why a new size needs new line breaks but no new shaping.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"

#include <limits>

namespace pindra::engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float FitStep = 0.97f;

// In ems. Without it, rounding could wrap a text in a box of its own measured size.
constexpr float Slack = 0.001f;

// Glyphs `first` up to `end`, without the spaces at its end.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
};

// Lengths are in ems.
struct Block {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

// Fills each line with as many words as fit. A word that is wider than the limit is split.
Block BreakLines(std::string_view text, const std::vector<ShapedGlyph>& glyphs, float widthLimit, float lineSpacing) {
    Block block;
    Line line;
    // The line as it stood at its last space, to return to when the next word does not fit.
    // `wordStart` is the glyph after that space.
    Line wholeWords;
    std::size_t wordStart = 0;
    float pen = 0;
    // Takes the line by value, since it resets both `line` and `wholeWords`, one of which was
    // passed in.
    const auto finish = [&](Line finished, std::size_t next) {
        block.lines.push_back(finished);
        block.size.x = std::max(block.size.x, finished.width);
        line = wholeWords = {next, next};
        pen = 0;
        return next;
    };

    for (std::size_t i = 0; i < glyphs.size();) {
        const char character = text[glyphs[i].byte];
        if (character == '\n') {
            i = finish(line, i + 1);
        } else if (character == ' ') {
            // Only `pen` moves on, so spaces at the end of a line count neither in its range nor
            // in its width.
            wholeWords = line;
            pen += glyphs[i].advance;
            // An empty line takes its glyph however wide it is; otherwise a narrow limit would
            // never let the loop advance.
            wordStart = ++i;
        } else if (pen + glyphs[i].advance <= widthLimit || line.end == line.first) {
            pen += glyphs[i].advance;
            line = {line.first, ++i, pen};
        } else if (wholeWords.end > wholeWords.first) {
            // Goes back to lay the word out again. With advances of 1 and a limit of 4, "ab cd"
            // fails at "d", ends the line after "ab" and resumes at "c".
            i = finish(wholeWords, wordStart);
        } else {
            block.splitsWord = true;
            finish(line, i);
        }
    }
    if (!glyphs.empty()) {
        // Text that ends in a newline gets an empty last line here.
        finish(line, 0);
        // The first line has its full height whatever the spacing: 3 lines at 1.5 make 1.2 * 4 =
        // 4.8 ems.
        block.size.y = Font::LineHeight * (1 + lineSpacing * static_cast<float>(block.lines.size() - 1));
    }
    return block;
}

// The share of the free room that lies to the left, or above.
float ShareBefore(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

float ShareBefore(TextAnchor anchor) {
    return anchor == TextAnchor::Top ? 0 : anchor == TextAnchor::Middle ? 0.5f : 1;
}

} // namespace

bool TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text == _text && style == _style && box == _box)
        return false;
    _text = text;
    _style = style;
    _box = box;
    Arrange();
    return true;
}

void TextLayout::Arrange() {
    const RichText text = _style.isRichText ? RichText::Parse(_text) : RichText{_text};
    const std::vector<ShapedGlyph> shaped = Font::Get().Shape(text.plain);

    const Vec2 limit(_box.x > 0 ? _box.x : Unlimited, _box.y > 0 ? _box.y : Unlimited);
    // The floor of 0.01 keeps the shrinking from creeping towards 0 without end.
    const float smallest = _style.size * std::max(_style.minFitScale, 0.01f);
    Block block;
    // From 48 with a scale of 0.9 it tries 48, 46.56, 45.16, 43.81 and 43.2. The last is kept even
    // if it overflows.
    for (_fittedSize = _style.size;; _fittedSize = std::max(_fittedSize * FitStep, smallest)) {
        const Vec2 room = limit / _fittedSize + Slack;
        block = BreakLines(text.plain, shaped, _style.wraps ? room.x : Unlimited, _style.lineSpacing);
        // A split word counts as not fitting, so a smaller size is tried first.
        const bool fits = block.size.x <= room.x && block.size.y <= room.y && !block.splitsWord;
        if (fits || !(_fittedSize > smallest))
            break;
    }

    const Vec2 box = glm::max(_box, Vec2(0));
    // In a box 200 wide, a line of 120 starts at -60 when centred and at -20 when on the right.
    // With no width, centring gives -60 as well.
    const auto leftOf = [&](float width) { return -box.x / 2 + (box.x - width) * ShareBefore(_style.align); };
    const Vec2 size = block.size * _fittedSize;
    const float top = box.y / 2 - (box.y - size.y) * ShareBefore(_style.anchor);
    _extent = {{leftOf(size.x), top - size.y}, {leftOf(size.x) + size.x, top}};
    _lineCount = static_cast<int>(block.lines.size());

    // Capitals and digits sit in the middle of their line.
    float baseline = top - (Font::LineHeight + Font::CapHeight) / 2 * _fittedSize;
    _glyphs.clear();
    for (const Line& line : block.lines) {
        Vec2 pen(leftOf(line.width * _fittedSize), baseline);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const ShapedGlyph& glyph = shaped[i];
            // A space is not drawn but still moves the pen.
            if (text.plain[glyph.byte] != ' ') {
                // `colors` is empty for text that was not parsed, so it must not be indexed then.
                _glyphs.push_back({glyph.index, pen + glyph.offset * _fittedSize,
                                   _style.isRichText ? text.colors[glyph.byte] : std::nullopt});
            }
            pen.x += glyph.advance * _fittedSize;
        }
        baseline -= Font::LineHeight * _style.lineSpacing * _fittedSize;
    }
}

std::string WithoutTags(std::string_view richText) {
    return RichText::Parse(richText).plain;
}

} // namespace pindra::engine
