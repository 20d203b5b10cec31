/*
 * Cuts a text file into lines of words and hands the words out one by one. ReadAll makes the
 * lines, and each then keeps its own position, which the taking methods move forward and never
 * back. Number and Count build on Word, and Point and Points on Number, so a line that is too
 * short fails in one spot, and Fail puts the line's place before every complaint.
 */
#include "levels/builder/Line.h"

#include "engine/core/StartupError.h"
#include "engine/host/CommandLine.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <sstream>

namespace pindra::levels {

std::vector<Line> Line::ReadAll(const std::filesystem::path& file) {
    const std::optional<std::string> content = Files::Read(file);
    if (!content)
        throw StartupError(fmt::format("cannot read {}", file.string()));

    std::vector<Line> lines;
    // The number goes up for blank and comment lines too, so that a place agrees with what an
    // editor shows.
    for (int number = 1; const std::string& text : Split(*content, '\n')) {
        Line line;
        line._place = fmt::format("{}:{}", file.filename().string(), number++);
        std::istringstream words(text);
        // A comment starts at a "#" that stands alone as a word; in "#abc" the sign is part of the
        // word and is kept.
        for (std::string word; words >> word && word != "#";)
            line._words.push_back(word);
        if (!line.IsAtEnd())
            lines.push_back(std::move(line));
    }
    return lines;
}

bool Line::HasNumber() const {
    // The check for the end comes first, since there is no word to look at beyond it.
    return !IsAtEnd() && ParseNumber<float>(_words[_next]);
}

bool Line::Take(std::string_view word) {
    const bool isNext = !IsAtEnd() && _words[_next] == word;
    if (isNext)
        ++_next;
    return isNext;
}

std::string Line::Word() {
    if (IsAtEnd())
        Fail("the line ends too soon");
    return _words[_next++];
}

float Line::Number() {
    const std::string word = Word();
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number)
        Fail(fmt::format("expected a number, not \"{}\"", word));
    return *number;
}

int Line::Count() {
    const std::string word = Word();
    const std::optional<int> count = ParseNumber<int>(word);
    if (!count || *count < 1)
        Fail(fmt::format("expected a whole number from 1, not \"{}\"", word));
    return *count;
}

Vec2 Line::Point() {
    const float x = Number();
    return {x, Number()};
}

std::vector<Vec2> Line::Points(std::size_t atLeast) {
    std::vector<Vec2> points;
    // Beyond the required points it goes on as long as a number follows. A number without a
    // partner is an error: after "1 2 3 4 5" is read as two points, the 5 starts a third, and its
    // missing y fails.
    while (points.size() < atLeast || HasNumber())
        points.push_back(Point());
    return points;
}

void Line::Fail(std::string_view problem) const {
    throw StartupError(fmt::format("{}: {}", _place, problem));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream{std::string(text)};
    // Empty pieces in the middle are kept but one at the end is not: "a,,b" gives three pieces,
    // "a,b," gives two, and an empty text gives none.
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

} // namespace pindra::levels
