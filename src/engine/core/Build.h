#pragma once

#include "engine/core/Basics.h"

#include <string_view>

// Facts fixed when the program was built.
namespace pindra::engine::Build {

// True only under the `develop` preset. Running code asks `Application::IsDevelopmentBuild`, which a test can set.
bool IsDevelopment();

std::string_view Version();
std::string_view SourceDirectory();
std::string_view BinaryDirectory();

} // namespace pindra::engine::Build
