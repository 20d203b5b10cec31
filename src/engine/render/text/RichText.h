#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pindra::engine {

// Text with its colour tags taken out. Tags nest; whatever only looks like one stays in the text.
struct RichText {
    static RichText Parse(std::string_view tagged);

    std::string plain;
    std::vector<std::optional<Color>> colors; // One for each byte of `plain`.
};

} // namespace pindra::engine
