/*
 * Returns values that the build passes in as macros, which must all be defined for this to
 * compile.
 */
#include "engine/core/Build.h"

namespace pindra::engine::Build {

bool IsDevelopment() {
    return PINDRA_DEVELOPMENT != 0;
}

std::string_view Version() {
    return PINDRA_VERSION;
}

std::string_view SourceDirectory() {
    return PINDRA_SOURCE_DIR;
}

std::string_view BinaryDirectory() {
    return PINDRA_BINARY_DIR;
}

} // namespace pindra::engine::Build
