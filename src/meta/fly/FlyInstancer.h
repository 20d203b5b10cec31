#pragma once

#include "meta/fly/FlyTarget.h"

namespace pindra::meta {

// Sends a burst of reward icons from its own position to a counter. The items are its only children.
class FlyInstancer final : public Component {
public:
    struct Parts {
        Template pref; // Builds a `FlyItem`.
        Ref<FlyTarget> target;
        int n = 10;
        Seconds spawnTime = 0.3s; // Of the whole burst.
        bool playOnEnable = false;
    };

    explicit FlyInstancer(Parts parts) : _parts(std::move(parts)) {}

    // What is left of the last burst is dropped.
    void Fly();

    FlyTarget& Target() const { return *_parts.target; }

    // Freezes the spawning and every item.
    bool IsPause() const { return _isPause; }
    void SetPause(bool isPause) { _isPause = isPause; }

private:
    void OnEnable() override;
    Task<> CoSpawn();

    Parts _parts;
    TaskHandle _spawning;
    bool _isPause = false;
};

} // namespace pindra::meta
