/*
 * Demangles the name, then cuts out one qualifier after another until no "::" is left.
 */
#include "engine/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace pindra::engine {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (auto colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
        // In "Ref<game::Plate>" the "<" is at 3 and the colons at 8, so the six characters from 4
        // go.
        const auto before = name.find_last_of("<,", colons);
        const auto start = before == std::string::npos ? 0 : name.find_first_not_of(' ', before + 1);
        name.erase(start, colons + 2 - start);
    }
    return name;
}

} // namespace pindra::engine
