#pragma once

// Who is still alive. Anything that others may outlive derives from `Trackable`, which gives it a slot in one table
// of generation counters. A `Lifetime` is a copy of that slot's number and generation, so it can be asked at any
// time, without touching the object. `Ref`, events, tasks and tweens are all built on it. Main thread only.

#include "engine/core/Basics.h"

#include <cstdint>

namespace pindra::engine {

class Lifetime {
public:
    // Already over.
    constexpr Lifetime() = default;

    // Never ends: for what belongs to the run as a whole.
    static constexpr Lifetime Endless() { return {0, 1}; }

    bool IsAlive() const;
    bool operator==(const Lifetime&) const = default;

private:
    friend class Trackable;
    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// An object with an identity, so neither copied nor moved. It converts to its `Lifetime`: pass `*this` as an owner.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    operator Lifetime() const { return _lifetime; }

protected:
    void BeginLifetime();
    void EndLifetime();

private:
    Lifetime _lifetime;
};

// An owner that can be ended and begun again, for work that must stop sooner than its object: "while this popup
// shows", "until the next request".
class LifetimeScope final : public Trackable {
public:
    // Ends everything that the scope owned so far. It can own new things at once.
    void Reset() {
        EndLifetime();
        BeginLifetime();
    }
};

} // namespace pindra::engine
