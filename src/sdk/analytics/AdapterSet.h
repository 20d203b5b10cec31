#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace pindra::sdk {

// The adapters behind a fan-out service, in the order in which they were added.
template <class Adapter>
class AdapterSet {
public:
    void Add(std::shared_ptr<Adapter> adapter) {
        if (adapter && std::ranges::find(_adapters, adapter) == _adapters.end())
            _adapters.push_back(std::move(adapter));
    }

    // A fan-out service has its adapters' interface, but plugged into itself it would never return.
    template <class Service>
    void AddUnlessIs(std::shared_ptr<Adapter> adapter) {
        if (!dynamic_cast<const Service*>(adapter.get()))
            Add(std::move(adapter));
    }

    // What one vendor throws is logged, and keeps neither the other vendors nor the caller from going on.
    template <class Operation, class... Args>
    void Call(Operation operation, const Args&... args) const {
        for (const auto& adapter : _adapters)
            Log::Guard("an analytics adapter", [&] { std::invoke(operation, *adapter, args...); });
    }

    bool IsEmpty() const { return _adapters.empty(); }
    void Clear() { _adapters.clear(); }

private:
    std::vector<std::shared_ptr<Adapter>> _adapters;
};

} // namespace pindra::sdk
