#pragma once

// Class-wide state. A run lasts from the construction of an `Engine` to its destruction, and a process may hold
// several in a row, so nothing mutable is a plain static: it is a `RunLocal`.

#include "engine/core/Ref.h"

#include <memory>

namespace pindra::engine {

class RunLocalBase {
public:
    // Destroys every value, the youngest first. The engine calls it when a run ends.
    static void ClearAll();

protected:
    ~RunLocalBase() = default;
    void Enlist();

private:
    virtual void Clear() = 0;

    RunLocalBase* _older = nullptr;
};

// A `T` that is value-initialised at its first use in a run and destroyed when the run ends. Give it static storage:
// `static inline RunLocal<Event<int>> LevelLoaded;`, then `LevelLoaded->Raise(3)`.
template <class T>
class RunLocal final : private RunLocalBase {
public:
    constexpr RunLocal() = default;

    T& operator*() {
        if (!_value) {
            _value = std::make_unique<T>();
            Enlist();
        }
        return *_value;
    }

    T* operator->() { return &**this; }

private:
    void Clear() override { _value.reset(); }

    std::unique_ptr<T> _value;
};

// Gives a class its `Instance()`, which is absent until the one object calls `SetInstance(this)` and after it is gone.
template <class T>
class HasInstance {
public:
    static Ref<T> Instance() { return *_instance; }

protected:
    static void SetInstance(Ref<T> instance) { *_instance = instance; }

private:
    static inline RunLocal<Ref<T>> _instance;
};

} // namespace pindra::engine
