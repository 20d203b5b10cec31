#pragma once

#include "engine/core/Basics.h"

#include <string>
#include <typeinfo>

namespace pindra::engine {

// A type's name as a person writes it, without namespaces: "Ref<Plate>".
std::string TypeName(const std::type_info& type);

} // namespace pindra::engine
