#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pindra::levels {

// The words of one line of a motif file or of the plan, taken from left to right. Whatever takes a word throws a
// `StartupError` that names the line when the word is missing or of the wrong kind.
class Line {
public:
    // Without the blank lines and the comments, which start with "# ".
    static std::vector<Line> ReadAll(const std::filesystem::path& file);

    bool IsAtEnd() const { return _next == _words.size(); }
    bool HasNumber() const;

    // Takes the next word only if it is this one.
    bool Take(std::string_view word);

    std::string Word();
    float Number();
    float NumberOr(float fallback) { return HasNumber() ? Number() : fallback; }
    int Count();
    Vec2 Point();
    std::vector<Vec2> Points(std::size_t atLeast);

    // "animals.txt:12"
    const std::string& Place() const { return _place; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string _place;
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

std::vector<std::string> Split(std::string_view text, char separator);

} // namespace pindra::levels
