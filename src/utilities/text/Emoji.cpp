/*
 * Turns a list of Unicode character names into text, looking them up afresh at each call.
 */
#include "utilities/text/Emoji.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <sstream>
#include <stdexcept>

namespace pindra::utilities {

std::string Emoji::Text() const {
    icu::UnicodeString characters;
    std::istringstream names{std::string(_characterNames)};
    // Skipping white space before each name allows a space after the comma: "A, B" gives "A" and
    // "B".
    for (std::string name; std::getline(names >> std::ws, name, ',');) {
        UErrorCode status = U_ZERO_ERROR;
        characters.append(u_charFromName(U_UNICODE_CHAR_NAME, name.c_str(), &status));
        // Throwing discards what was gathered so far, so no partial text gets out.
        if (U_FAILURE(status))
            throw std::invalid_argument("Unicode has no character " + name);
    }
    std::string text;
    return characters.toUTF8String(text);
}

} // namespace pindra::utilities
