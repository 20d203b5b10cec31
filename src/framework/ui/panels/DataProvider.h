#pragma once

#include "framework/Basics.h"

#include <any>
#include <span>
#include <vector>

namespace pindra::framework {

class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    // The first value that was stored as a `T`, else a default one.
    template <class T>
    T GetData() const {
        for (const std::any& value : Values()) {
            if (const T* const match = std::any_cast<T>(&value))
                return *match;
        }
        return T{};
    }

private:
    virtual std::span<const std::any> Values() const = 0;
};

// A context made of several unrelated values.
class DataProvider final : public IDataProvider {
public:
    explicit DataProvider(std::vector<std::any> data) : _data(std::move(data)) {}

private:
    std::span<const std::any> Values() const override { return _data; }

    std::vector<std::any> _data;
};

} // namespace pindra::framework
