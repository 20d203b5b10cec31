#pragma once

#include "engine/assets/JsonField.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace pindra::engine {

// The texts that a player reads, by term, from text/en.json.
namespace Localization {

// Good until the run ends. A missing term logs an error, once, and reads as itself.
const std::string& Text(std::string_view term);

bool HasTerm(std::string_view term);

// A text that does not fit its arguments logs an error and is given as it stands.
std::string FormatWith(std::string_view term, fmt::format_args arguments);

// Fills the text's "{0}", "{1}" and so on.
template <class... Args>
std::string Format(std::string_view term, const Args&... arguments) {
    return FormatWith(term, fmt::make_format_args(arguments...));
}

// For the engine. Throws `DataError`.
void Load();

} // namespace Localization

// A term as a field of a configuration; in JSON it is a string. An empty term reads as the empty text.
struct LocalizedString {
    std::string term;

    const std::string& Text() const { return term.empty() ? term : Localization::Text(term); }

    void ReadJson(const JsonField& field) { term = field.AsString(); }
    Json WriteJson() const;
    bool operator==(const LocalizedString&) const = default;
};

} // namespace pindra::engine
