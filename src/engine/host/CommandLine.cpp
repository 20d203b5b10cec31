/*
 * Matches a program's arguments against its table of options, and wraps the rest of `main` so that
 * an exception becomes one printed line and an exit status. A request for help is looked for
 * first, so it is answered even among wrong arguments. Otherwise all values go through their
 * options' `take` before `body` starts.
 */
#include "engine/host/CommandLine.h"

#include "engine/core/StartupError.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace pindra::engine {
namespace {

void PrintHelp(const CommandLine& line) {
    const auto operand = std::ranges::find(line.options, "", &CommandLineOption::name);
    fmt::print("Usage: {} [OPTION]...{}\n{}\n\n", line.program,
               operand == line.options.end() ? "" : fmt::format(" [{}]", operand->valueName), line.summary);
    for (const CommandLineOption& option : line.options) {
        const auto form = fmt::format("{}{}{}", option.name, option.name.empty() ? "" : " ", option.valueName);
        fmt::print("  {:<18}{}\n", form, option.help);
    }
    fmt::print("  {:<18}{}\n{}", "--help", "show this text", line.furtherHelp);
}

void TakeOptions(const CommandLine& line, std::span<char*> arguments) {
    bool hasOperand = false;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::string_view argument = *next;
        const bool isOperand = !argument.starts_with('-');
        // A bare word looks up the empty name, so a table without a nameless option refuses it as
        // unknown.
        const auto option = std::ranges::find(line.options, isOperand ? "" : argument, &CommandLineOption::name);
        // The exchange runs only for an operand: the first sets the flag and passes, a second
        // finds it set and is refused.
        if (option == line.options.end() || (isOperand && std::exchange(hasOperand, true)))
            throw StartupError(fmt::format("unknown argument \"{}\"; try --help", argument));

        // Steps on to the value, which may itself begin with a dash: in `--size -5`, `-5` is the
        // value.
        if (!isOperand && ++next == arguments.end())
            throw StartupError(fmt::format("{} needs a value: {}", argument, option->valueName));
        const std::string_view value = *next;
        if (value.empty() || !option->take(value))
            throw StartupError(fmt::format("\"{}\" is no valid {} for {}; try --help", value, option->valueName,
                                           isOperand ? line.program : argument));
    }
}

} // namespace

int CommandLine::Run(int argc, char** argv, const std::function<int()>& body) const {
    // Skips the program's name; with an `argc` of 0 the offset stays 0, as 1 would be out of
    // range.
    const auto arguments = std::span(argv, argc).subspan(std::min(argc, 1));
    try {
        if (std::ranges::count(arguments, std::string_view("--help")) > 0) {
            PrintHelp(*this);
            return 0;
        }
        TakeOptions(*this, arguments);
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return 2;
    }
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const glm::ivec2 size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                          ParseNumber<int>(text.substr(cross + 1)).value_or(0));
    // The clamp changes any side out of range: 540x9000 becomes 540x8192, differs, and gives
    // nothing. A side that did not parse is 0 and fails likewise.
    return size == glm::clamp(size, 16, 8192) ? std::optional(size) : std::nullopt;
}

} // namespace pindra::engine
