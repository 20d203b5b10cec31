#pragma once

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "gameplay/devtools/LevelControls.h"

#include <functional>
#include <vector>

namespace pindra::gameplay {

// Runs the binds of the keys that went down, in their order, unless a text is being typed. A second one destroys its
// object.
class TestHotkeys final : public Component, public HasInstance<TestHotkeys> {
public:
    struct Bind {
        Key key{};
        std::function<void()> action; // May be empty.
    };

    explicit TestHotkeys(std::vector<Bind> binds = {}) : _binds(std::move(binds)) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Bind> _binds;
};

// The actions to bind.
struct TestHotkeysHelper : LevelActions {
    // It also quits.
    static void ClearPrefs();

    static void TimePaused() { Time::SetScale(0); }
    static void TimeSlow() { Time::SetScale(0.1f); }
    static void TimeNormal() { Time::SetScale(1); }
    static void TimeFast() { Time::SetScale(5); }
};

} // namespace pindra::gameplay
