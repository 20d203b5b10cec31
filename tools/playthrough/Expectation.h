#pragma once

#include "engine/assets/JsonField.h"

#include <string_view>

namespace pindra::tools {

// Takes the first word off `text`, and the blanks around it.
std::string_view TakeWord(std::string_view& text);

// Throws unless "PATH OPERATOR JSON" holds in `facts`. docs/testing.md lists the operators.
void Expect(const Json& facts, std::string_view expectation);

} // namespace pindra::tools
