#pragma once

#include <string>
#include <string_view>

namespace pindra::utilities {

// A text constant that is spelt with the Unicode names of its characters, which can be read and searched for in any
// editor: `Emoji("WEIGHT LIFTER, VARIATION SELECTOR-16")`.
class Emoji {
public:
    constexpr explicit Emoji(std::string_view characterNames) : _characterNames(characterNames) {}

    // In UTF-8. Throws `std::invalid_argument` for a name that Unicode does not have.
    std::string Text() const;
    operator std::string() const { return Text(); }

private:
    std::string_view _characterNames;
};

} // namespace pindra::utilities
