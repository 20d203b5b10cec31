#pragma once

#include "framework/Basics.h"

#include <string>
#include <string_view>

namespace pindra::framework::CurrencyCodeMapper {

// The symbol of an ISO 4217 code, as the first of the system's cultures to use that currency writes it. A code that
// none uses is given back.
std::string GetSymbol(std::string_view code);

} // namespace pindra::framework::CurrencyCodeMapper
