#pragma once

// A state machine whose states are clips. A template defines it, and behaviour drives it by parameters and listens to
// its events, so that neither knows the other's details:
//
//   animator.AddState({.name = "Idle"});
//   animator.AddState({.name = "Hop", .duration = 0.4s, .sample = pose, .events = {{0.3s, "Landed"}}});
//   animator.AddTransition({.from = "Idle", .to = "Hop", .trigger = "Jump"});
//   animator.AddTransition({.from = "Hop", .to = "Idle", .isAtEnd = true});
//
// Each frame, after the tweens, it takes the first transition that is due, runs the clip on in game time, shows it and
// raises the events passed. Disabling it freezes the pose; enabled again, it starts over from the first state.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pindra::engine {

struct AnimationEvent {
    Seconds at{};
    std::string name;
};

struct Clip {
    std::string name;
    Seconds duration{};
    bool isLooping = false;

    // Poses the objects for a progress from 0 to 1. A clip that has ended is shown at 1 once and then left alone.
    std::function<void(float)> sample;

    // In the order of their times.
    std::vector<AnimationEvent> events;
};

// Due when all that it names holds.
struct Transition {
    // Empty for any state.
    std::string from;
    std::string to;

    // Used up by the transition.
    std::string trigger;
    std::string whenTrue;
    std::string whenFalse;
    bool isAtEnd = false;
};

class Animator final : public Component {
public:
    // The first is the state in which it starts.
    void AddState(Clip clip);

    // Between states that were added already; throws `std::invalid_argument` for others, as `Play` does.
    void AddTransition(Transition transition);

    // A trigger stays set until a transition uses it. Parameters need no declaring, and read as false or 0 at first.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    bool Bool(std::string_view name) const { return Float(name) != 0; }
    void SetFloat(std::string_view name, float value);
    float Float(std::string_view name) const;

    // Goes to the start of a state.
    void Play(std::string_view state);

    // Empty without states.
    std::string_view CurrentStateName() const;

    // Whether the current clip has yet to reach its end.
    bool IsPlaying() const { return !_states.empty() && (!_hasEnded || _states[_current].isLooping); }

    int StateCount() const { return static_cast<int>(_states.size()); }
    const Clip& StateAt(int index) const { return _states.at(index); }

    // Not negative; 0 pauses.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

    // Raised when a clip passes an animation event of this name.
    Event<>& EventNamed(std::string_view name);

    // For the frame loop.
    static void AdvanceAll();

private:
    void OnCreate() override;
    void OnDisable() override;

    std::size_t IndexOf(std::string_view state) const;
    void Enter(std::size_t state);
    bool IsDue(const Transition& transition) const;
    void Advance();
    void Wake();

    std::deque<Clip> _states;
    std::vector<Transition> _transitions;
    std::set<std::string, std::less<>> _triggers;
    std::map<std::string, float, std::less<>> _values;
    std::map<std::string, Event<>, std::less<>> _events;
    float _speed = 1;

    std::size_t _current = 0;
    std::size_t _nextEvent = 0;
    Seconds _time{};
    bool _hasEnded = false;
    bool _isAwake = false; // Among those advanced each frame.
};

} // namespace pindra::engine
