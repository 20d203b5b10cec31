#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <list>
#include <stdexcept>
#include <vector>

namespace pindra::utilities {

// A stack of limited size that also takes items at its bottom. When it is full, a new item pushes one out at the other
// end. It is walked from top to bottom.
template <class T>
class ExtendedStack {
public:
    explicit ExtendedStack(int maxSize = std::numeric_limits<int>::max()) : _maxSize(maxSize) {}

    int Count() const { return static_cast<int>(_items.size()); }
    bool Contains(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }

    // The default value when it is empty.
    T Peek() const { return _items.empty() ? T{} : _items.front(); }

    void Push(T item) {
        _items.push_front(std::move(item));
        if (Count() > _maxSize)
            _items.pop_back();
    }

    // At the bottom.
    void Add(T item) {
        _items.push_back(std::move(item));
        if (Count() > _maxSize)
            _items.pop_front();
    }

    // In place of the top item. Like `Pop`, it throws `std::logic_error` when there is none.
    void PushOverride(T item) { Top() = std::move(item); }

    T Pop() {
        T item = std::move(Top());
        _items.pop_front();
        return item;
    }

    // Only the one nearest the top.
    void Remove(const T& item) {
        if (const auto place = std::ranges::find(_items, item); place != _items.end())
            _items.erase(place);
    }

    // Everything, without a predicate. It works on a snapshot, so the predicate may change the stack.
    void RemoveAll(const std::function<bool(const T&)>& predicate = {}) {
        if (!predicate)
            return Clear();
        for (const T& item : ToArray()) {
            if (predicate(item))
                Remove(item);
        }
    }

    void Clear() { _items.clear(); }

    std::vector<T> ToArray() const { return {begin(), end()}; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    T& Top() {
        if (_items.empty())
            throw std::logic_error("the stack is empty");
        return _items.front();
    }

    int _maxSize;
    std::list<T> _items;
};

} // namespace pindra::utilities
