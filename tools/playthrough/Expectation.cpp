/*
 * Checks one line of the form "path operator JSON" against a tree of facts, and throws when it
 * does not hold. `Expect` splits the line with `TakeWord`, `Follow` walks the path to a value and
 * `Holds` applies the operator. The operators for lists compare elements with `Matches`, which
 * accepts extra members.
 */
#include "playthrough/Expectation.h"

#include "engine/host/CommandLine.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pindra::tools {
namespace {

// Null where the path leads nowhere. A string on the way is read as JSON, which is how records are saved.
Json Follow(Json value, std::string_view path) {
    // Each round takes one step off the path. For "a.b.0" on {"a":{"b":[7]}} the steps are "a",
    // "b" and "0", and the result is 7. An unreadable string, a missing key and an index past the
    // end all turn into null.
    while (!path.empty()) {
        if (value.is_string())
            value = Json::parse(value.get<std::string>(), nullptr, false);

        // A key may hold dots itself.
        const std::string step(value.contains(std::string(path)) ? path : path.substr(0, path.find('.')));
        path.remove_prefix(std::min(path.size(), step.size() + 1));

        const auto index = ParseNumber<std::size_t>(step);
        if (value.is_array() && index && *index < value.size())
            value = Json(value[*index]);
        else if (value.is_array() && step == "length")
            value = value.size();
        else
            value = value.contains(step) ? Json(value[step]) : Json();
    }
    return value;
}

// An object matches when it has at least the pattern's members.
bool Matches(const Json& value, const Json& pattern) {
    if (!value.is_object() || !pattern.is_object())
        return value == pattern;
    for (const auto& [name, member] : pattern.items()) {
        if (!value.contains(name) || !Matches(value[name], member))
            return false;
    }
    return true;
}

bool Holds(const Json& value, std::string_view test, std::string_view operand) {
    // The number must leave the operand before the rest is parsed: "count 2 {"a":1}" has 2 taken
    // off, and {"a":1} remains as the JSON.
    const auto times = test == "count" ? ParseNumber<int>(TakeWord(operand)) : std::nullopt;
    const Json wanted = Json::parse(operand);
    const auto count = [&] {
        if (!value.is_array())
            throw std::runtime_error(fmt::format("{} is no list", value.dump()));
        return std::ranges::count_if(value, [&](const Json& element) { return Matches(element, wanted); });
    };

    if (test == "==" || test == "!=")
        return (value == wanted) == (test == "==");
    if (test == ">=" || test == "<=")
        return value.is_number() && wanted.is_number() && (test == ">=" ? value >= wanted : value <= wanted);
    if (test == "has" || test == "lacks")
        return (count() > 0) == (test == "has");
    if (times)
        return count() == *times;
    throw std::runtime_error(fmt::format("unknown operator \"{}\"", test));
}

} // namespace

std::string_view TakeWord(std::string_view& text) {
    // On a text of blanks alone the search gives `npos`, and the minimum turns that into removing
    // everything.
    const auto skipBlanks = [&] { text.remove_prefix(std::min(text.size(), text.find_first_not_of(' '))); };
    skipBlanks();
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    skipBlanks();
    return word;
}

void Expect(const Json& facts, std::string_view expectation) {
    const std::string_view path = TakeWord(expectation);
    const std::string_view test = TakeWord(expectation);
    // A misspelt first name fails here, where it would otherwise read as null and satisfy a test
    // such as "== null". Deeper names may be missing and do read as null.
    if (!facts.contains(std::string(path.substr(0, path.find('.')))))
        throw std::runtime_error(fmt::format("nothing is known about \"{}\"", path));

    const Json value = Follow(facts, path);
    // The value is cut to 3000 characters, to keep the message readable for large facts.
    if (!Holds(value, test, expectation))
        throw std::runtime_error(fmt::format("{} is {:.3000}", path, value.dump()));
}

} // namespace pindra::tools
