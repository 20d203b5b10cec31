#pragma once

#include "engine/core/Basics.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pindra::services {

// A remote value is text that can be read in other forms. What does not convert reads as false or 0.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::string text) : _text(std::move(text)) {}

    const std::string& StringValue() const { return _text; }

    // True for "1", "true", "t", "yes", "y" and "on", in any case.
    bool BooleanValue() const;
    double DoubleValue() const;

    // A fraction is cut off.
    std::int64_t LongValue() const;
    std::vector<std::byte> ByteArrayValue() const;

private:
    std::string _text;
};

using ConfigValues = std::map<std::string, ConfigValue, std::less<>>;

} // namespace pindra::services
