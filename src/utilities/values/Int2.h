/*
 * Gives grids a pair of ints for cells and sizes, with arithmetic, bounds checks and a hash for
 * use as a key. Results are worked out in 64 bits and cut back to 32 by one helper, so that
 * overflow wraps instead of being undefined. Negation, scaling and `Abs` go through the same
 * operators.
 */
#pragma once

#include "engine/core/Basics.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pindra::utilities {

// Enough for the template below, which needs the full type only where it is instantiated.
template <class T>
class Array2D;

// A cell or the size of a grid. Its arithmetic wraps round at 32 bits.
struct Int2 {
    int x = 0;
    int y = 0;

    constexpr Int2 operator-() const { return Int2{} - *this; }
    constexpr Int2 operator+(Int2 other) const { return Wrapped(Wide{x} + other.x, Wide{y} + other.y); }
    constexpr Int2 operator-(Int2 other) const { return Wrapped(Wide{x} - other.x, Wide{y} - other.y); }
    constexpr Int2 operator*(Int2 other) const { return Wrapped(Wide{x} * other.x, Wide{y} * other.y); }
    constexpr Int2 operator*(int factor) const { return *this * Int2{factor, factor}; }
    Vec2 operator*(Vec2 factors) const { return Vec2(x, y) * factors; }

    // Rounds towards zero. Throws `std::domain_error` for a divisor with a 0.
    Int2 operator/(Int2 divisor) const;

    bool operator==(const Int2&) const = default;
    operator Vec2() const { return {x, y}; }
    operator Vec3() const { return {x, y, 0}; }

    // A cell of a grid of this size.
    Int2 GetRandom() const;
    // Wraps too: 65536 by 65536 gives 0.
    constexpr int GetAmount() const { return static_cast<int>(Wide{x} * y); }
    // The smallest int has no positive counterpart and stays negative.
    constexpr Int2 Abs() const { return *this * Int2{x < 0 ? -1 : 1, y < 0 ? -1 : 1}; }

    // The upper bounds are excluded: (3:0) lies outside (3:3), and a size with a side of 0 or less
    // holds no cell.
    constexpr bool CheckIfInBounds(Int2 bounds) const { return x >= 0 && x < bounds.x && y >= 0 && y < bounds.y; }

    template <class T>
    bool CheckIfInBounds(const Array2D<T>& bounds) const {
        return CheckIfInBounds(bounds.Size());
    }

    std::size_t GetHashCode() const;

    // "(3:-4)"
    std::string ToString() const;

private:
    using Wide = std::int64_t;

    static constexpr Int2 Wrapped(Wide x, Wide y) { return {static_cast<int>(x), static_cast<int>(y)}; }
};

} // namespace pindra::utilities

template <>
struct std::hash<pindra::utilities::Int2> {
    std::size_t operator()(pindra::utilities::Int2 value) const { return value.GetHashCode(); }
};
