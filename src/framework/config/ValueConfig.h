#pragma once

// Configuration entries that either carry their value or point to an asset that computes it.

#include "framework/Basics.h"

#include <memory>

namespace pindra::framework {

template <class T>
class ValueProvider {
public:
    virtual ~ValueProvider() = default;
    virtual T GetValue() const = 0;
};

template <class T>
struct ValueConfig {
    T GetValue() const { return provider ? provider->GetValue() : defaultValue; }

    T defaultValue{};
    std::shared_ptr<ValueProvider<T>> provider;
};

template <class T>
class ValueByLevelNumberConfig {
public:
    virtual ~ValueByLevelNumberConfig() = default;

    // Level numbers start at 1.
    virtual T GetValueByLevelNumber(int levelNumber) const = 0;
};

using ValueProviderInt = ValueProvider<int>;
using ValueConfigInt = ValueConfig<int>;
using ValueByLevelNumberConfigInt = ValueByLevelNumberConfig<int>;

class ValueByLevelNumberConfigIntConst final : public ValueByLevelNumberConfigInt {
public:
    explicit ValueByLevelNumberConfigIntConst(int constValue) : _constValue(constValue) {}

    int GetValueByLevelNumber(int /*levelNumber*/) const override { return _constValue; }

private:
    int _constValue;
};

} // namespace pindra::framework
