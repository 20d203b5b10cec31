#pragma once

#include "utilities/collections/EnumerableExtensions.h"
#include "utilities/values/Int2.h"

#include <stdexcept>
#include <vector>

namespace pindra::utilities {

// A grid of a fixed size. An `Int2`'s x indexes its first dimension and y its second.
template <class T>
class Array2D {
public:
    // Throws `std::invalid_argument` for a negative size.
    explicit Array2D(Int2 size, const T& value = {}) : _size(size) {
        if (size.x < 0 || size.y < 0)
            throw std::invalid_argument("an array cannot have the size " + size.ToString());
        _items.assign(static_cast<std::size_t>(size.x) * size.y, value);
    }

    Int2 Size() const { return _size; }

    // Throws `std::out_of_range`.
    decltype(auto) operator[](Int2 cell) { return _items[IndexOf(cell)]; }
    decltype(auto) operator[](Int2 cell) const { return _items[IndexOf(cell)]; }

private:
    std::size_t IndexOf(Int2 cell) const {
        if (!cell.CheckIfInBounds(_size))
            throw std::out_of_range(cell.ToString() + " is outside of " + _size.ToString());
        return static_cast<std::size_t>(cell.x) * _size.y + cell.y;
    }

    Int2 _size;
    std::vector<T> _items;
};

namespace TwoDimensionalArrayExtensions {

template <class T>
T Get(const Array2D<T>& source, Int2 coords) {
    return source[coords];
}

template <class T>
Int2 GetSize(const Array2D<T>& source) {
    return source.Size();
}

// Logs an error and throws `std::out_of_range` for an array without cells.
template <class T>
T GetRandomElement(const Array2D<T>& source) {
    if (source.Size().x == 0 || source.Size().y == 0)
        detail::FailToPick("Couldn't get random element. Source array is empty.");
    return source[source.Size().GetRandom()];
}

} // namespace TwoDimensionalArrayExtensions
} // namespace pindra::utilities
