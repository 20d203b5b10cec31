#pragma once

#include "playtest/Driver.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace pindra::playtest {

// Fails the running command with this text.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The words of a line. Those after the command's name count from 0, and one of the wrong kind fails the command.
class Arguments {
public:
    static constexpr std::string_view Blanks = " \t\r";

    explicit Arguments(std::string_view line);

    std::string_view Name() const { return _name; }
    std::size_t Count() const { return _words.size(); }

    std::string_view Word(std::size_t index) const { return _words.at(index); }
    double Number(std::size_t index) const;

    // Neither is negative.
    int WholeNumber(std::size_t index) const;
    Seconds Duration(std::size_t index) const;

    // "on" or "off".
    bool Switch(std::size_t index) const;

private:
    std::string_view _name;
    std::vector<std::string_view> _words;
};

struct Command {
    // The name, then a word for each argument: "tap X Y".
    std::string_view usage;
    std::string_view help;

    // The answer already says "ok".
    void (*run)(Driver& driver, const Arguments& arguments, Json& answer);
};

// Each group has a file in commands/.
std::vector<Command> WorldCommands();
std::vector<Command> TouchCommands();
std::vector<Command> PuzzleCommands();
std::vector<Command> MonkeyCommands();
std::vector<Command> ReportCommands();

const std::vector<Command>& AllCommands();

// Fails for an unknown name and for the wrong number of arguments.
const Command& FindCommand(const Arguments& arguments);

} // namespace pindra::playtest
