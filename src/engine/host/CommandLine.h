#pragma once

#include "engine/core/Basics.h"

#include <glm/glm.hpp>

#include <charconv>
#include <cmath>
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

// The whole text as a finite number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isNumber = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
    return isNumber ? std::optional(value) : std::nullopt;
}

// "540x960", with each side from 16 to 8192.
std::optional<glm::ivec2> ParseSize(std::string_view text);

} // namespace pindra::engine
