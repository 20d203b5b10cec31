#pragma once

#include "engine/core/ParseNumber.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindra::engine {

struct CommandLineOption {
    // "--size", or empty for the one argument that stands by itself.
    std::string_view name;
    std::string_view valueName;
    std::string_view help;

    // False when the value is not of the kind that `valueName` says.
    std::function<bool(std::string_view)> take;
};

// A program's options, and the frame of its `main`.
struct CommandLine {
    std::string_view program;
    std::string_view summary;
    std::vector<CommandLineOption> options;
    std::string furtherHelp;

    // Takes the options, then answers --help or calls `body`, and gives the exit status. When either throws, it prints
    // the reason as one line and gives 2.
    int Run(int argc, char** argv, const std::function<int()>& body) const;
};

// "540x960", with each side from 16 to 8192.
std::optional<glm::ivec2> ParseSize(std::string_view text);

} // namespace pindra::engine
