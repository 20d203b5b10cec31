/*
 * Splits a line into a command's name and its words, checks and converts the words on request, and
 * finds the command of that name. Usage texts go through the same splitting, so the number of
 * words after the name in a usage is the number of arguments the command must get.
 */
#include "playtest/Command.h"

#include "engine/host/CommandLine.h"

namespace pindra::playtest {

Arguments::Arguments(std::string_view line) {
    // The first word finds the name still empty and fills it; later ones are added to the words.
    // At the last word end may be npos, which takes the rest of the line and stops the search.
    for (auto start = line.find_first_not_of(Blanks); start != std::string_view::npos;) {
        const auto end = line.find_first_of(Blanks, start);
        (_name.empty() ? _name : _words.emplace_back()) = line.substr(start, end - start);
        start = line.find_first_not_of(Blanks, end);
    }
}

double Arguments::Number(std::size_t index) const {
    // Beyond this, a count of frames or of ticks could overflow.
    constexpr double Largest = 1e11;
    const std::string_view word = Word(index);
    // A leading plus is dropped, so "+1.5" reads as 1.5.
    const auto number = ParseNumber<double>(word.substr(word.starts_with('+')));
    if (!number || std::abs(*number) > Largest)
        Fail("expected a number, not \"{}\"", word);
    return *number;
}

int Arguments::WholeNumber(std::size_t index) const {
    // Unreadable text and negative numbers both end up below 0 and fail alike.
    const int number = ParseNumber<int>(Word(index)).value_or(-1);
    if (number < 0)
        Fail("expected a whole number from 0 up, not \"{}\"", Word(index));
    return number;
}

Seconds Arguments::Duration(std::size_t index) const {
    const Seconds duration(Number(index));
    if (duration < 0s)
        Fail("expected seconds from 0 up, not \"{}\"", Word(index));
    return duration;
}

bool Arguments::Switch(std::size_t index) const {
    if (Word(index) != "on" && Word(index) != "off")
        Fail("expected on or off, not \"{}\"", Word(index));
    return Word(index) == "on";
}

const std::vector<Command>& AllCommands() {
    // Gathered once and kept, so the references that FindCommand gives out stay valid.
    static const auto commands = [] {
        std::vector<Command> all;
        for (const auto& group :
             {WorldCommands(), TouchCommands(), PuzzleCommands(), MonkeyCommands(), ReportCommands()})
            all.insert(all.end(), group.begin(), group.end());
        return all;
    }();
    return commands;
}

const Command& FindCommand(const Arguments& arguments) {
    for (const Command& command : AllCommands()) {
        const Arguments usage(command.usage);
        if (usage.Name() != arguments.Name())
            continue;
        if (usage.Count() != arguments.Count())
            Fail("usage: {}", command.usage);
        return command;
    }
    Fail("unknown command \"{}\"", arguments.Name());
}

} // namespace pindra::playtest
