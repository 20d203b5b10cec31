/*
 * Implements the grid vector's division, random cell, hash and text form.
 */
#include "utilities/values/Int2.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

#include <stdexcept>

namespace pindra::utilities {

Int2 Int2::operator/(Int2 divisor) const {
    if (divisor.x == 0 || divisor.y == 0)
        throw std::domain_error("division by " + divisor.ToString());
    // The smallest int divided by -1 fits in 64 bits and then wraps back to itself.
    return Wrapped(Wide{x} / divisor.x, Wide{y} / divisor.y);
}

Int2 Int2::GetRandom() const {
    return {Random::Range(0, x), Random::Range(0, y)};
}

std::size_t Int2::GetHashCode() const {
    // Unsigned, so that a negative y leaves the half of x alone.
    return std::hash<Wide>()(Wide{x} << 32 | static_cast<std::uint32_t>(y));
}

std::string Int2::ToString() const {
    return fmt::format("({}:{})", x, y);
}

} // namespace pindra::utilities
