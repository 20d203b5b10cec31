/*
 * Runs animators as state machines over clips. Calls that could make a transition due, or that
 * change the state, wake the animator, which puts it on a shared list. `AdvanceAll` walks that
 * list each frame, lets each active animator take a transition, move its clip on and raise its
 * events, and drops those with nothing left to do. `Enter` is the one place where the position in
 * a clip is reset, and `Advance` relies on that to notice a change made by an event handler.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace pindra::engine {
namespace {

// Frame times do not add up exactly.
constexpr Seconds Tolerance{1e-6};

// Those that may change: an animator whose clip has ended and that no transition leads from waits, as it costs each
// frame, until it is told something or played.
RunLocal<std::vector<Ref<Animator>>> animators;

} // namespace

void Animator::AddState(Clip clip) {
    _states.push_back(std::move(clip));
    Wake();
}

void Animator::AddTransition(Transition transition) {
    // Looked up only for the exception, so that a transition with an unknown state is refused
    // before it is stored.
    if (!transition.from.empty())
        IndexOf(transition.from);
    IndexOf(transition.to);
    _transitions.push_back(std::move(transition));
    Wake();
}

void Animator::SetTrigger(std::string_view name) {
    // Triggers form a set, so setting one twice before it is used still gives a single transition.
    _triggers.emplace(name);
    Wake();
}

void Animator::ResetTrigger(std::string_view name) {
    if (const auto trigger = _triggers.find(name); trigger != _triggers.end())
        _triggers.erase(trigger);
}

void Animator::SetFloat(std::string_view name, float value) {
    _values[std::string(name)] = value;
    Wake();
}

float Animator::Float(std::string_view name) const {
    const auto value = _values.find(name);
    return value == _values.end() ? 0 : value->second;
}

void Animator::Play(std::string_view state) {
    Enter(IndexOf(state));
}

std::string_view Animator::CurrentStateName() const {
    return _states.empty() ? std::string_view() : _states[_current].name;
}

Event<>& Animator::EventNamed(std::string_view name) {
    // Creates the event when first asked for. References into a `std::map` stay valid as others
    // are added.
    return _events[std::string(name)];
}

void Animator::AdvanceAll() {
    // By index, as an event's handler may make animators.
    for (std::size_t i = 0; i < animators->size(); ++i) {
        Animator* const animator = (*animators)[i].Get();
        if (!animator || !animator->IsActiveAndEnabled() || animator->_states.empty())
            continue;
        Log::Guard("an animation", [&] { animator->Advance(); });
        // Checked after the advance, so an animator whose clip has just ended stays on the list if
        // an `isAtEnd` transition is now due, and takes it next frame.
        const bool isWaiting =
            animator->_hasEnded && !animator->_states[animator->_current].isLooping &&
            std::ranges::none_of(animator->_transitions, [&](const Transition& each) { return animator->IsDue(each); });
        if (isWaiting) {
            // The slot is emptied rather than erased, so that the loop's indices hold. With the
            // flag cleared, the next `Wake` can add the animator again.
            animator->_isAwake = false;
            (*animators)[i] = Ref<Animator>();
        }
    }
    std::erase(*animators, nullptr);
}

void Animator::Wake() {
    // The flag keeps an animator from being listed, and so advanced, twice.
    if (!std::exchange(_isAwake, true))
        animators->emplace_back(this);
}

void Animator::OnCreate() {
    Wake();
}

void Animator::OnDisable() {
    // Triggers are dropped, while bools and floats keep their values.
    _triggers.clear();
    Enter(0);
}

std::size_t Animator::IndexOf(std::string_view state) const {
    const auto match = std::ranges::find(_states, state, &Clip::name);
    if (match == _states.end())
        throw std::invalid_argument(fmt::format("the animator has no state \"{}\"", state));
    return match - _states.begin();
}

void Animator::Enter(std::size_t state) {
    _current = state;
    _nextEvent = 0;
    _time = 0s;
    _hasEnded = false;
    Wake();
}

bool Animator::IsDue(const Transition& transition) const {
    const std::string& current = _states[_current].name;

    // From any state, only a trigger leads back into the current one; a bool would restart it every frame.
    const bool leavesHere =
        transition.from.empty() ? transition.to != current || !transition.trigger.empty() : transition.from == current;
    // Conditions left empty count as met, so a transition with only `from` and `to` is due at
    // once.
    return leavesHere && (!transition.isAtEnd || _hasEnded) &&
           (transition.trigger.empty() || _triggers.contains(transition.trigger)) &&
           (transition.whenTrue.empty() || Bool(transition.whenTrue)) &&
           (transition.whenFalse.empty() || !Bool(transition.whenFalse));
}

void Animator::Advance() {
    // The first due transition in the order of adding wins, and at most one is taken per frame.
    const auto due = std::ranges::find_if(_transitions, [this](const Transition& each) { return IsDue(each); });
    if (due != _transitions.end()) {
        ResetTrigger(due->trigger);
        Play(due->to);
    }

    const Clip& clip = _states[_current];
    if (_hasEnded) {
        if (!clip.isLooping)
            return;
        // Taken before `Enter` sets the time to 0, so that a loop keeps its pace: a 0.4s clip that
        // reached 0.45s goes on from 0.05s. The clamp covers an end counted slightly early through
        // the tolerance, and a frame longer than the clip.
        const Seconds overrun = _time - clip.duration;
        Enter(_current);
        _time = std::clamp(overrun, Seconds(0), clip.duration);
    }

    _time += Time::Delta() * _speed;
    // A clip without duration ends at once, so the division below is not reached for it.
    _hasEnded = _time + Tolerance >= clip.duration;
    if (clip.sample)
        clip.sample(_hasEnded ? 1 : static_cast<float>(_time / clip.duration));

    while (_nextEvent < clip.events.size()) {
        const AnimationEvent& event = clip.events[_nextEvent];
        // Once the clip has ended, all its remaining events are raised, even those timed past its
        // duration.
        if (!_hasEnded && event.at > _time + Tolerance)
            break;
        // Counted before the handler runs, so the index is at least 1 afterwards unless `Enter`
        // has reset it.
        ++_nextEvent;
        if (const auto listeners = _events.find(event.name); listeners != _events.end())
            Log::Guard("an animation event", [&] { listeners->second.Raise(); });
        if (_nextEvent == 0) // The handler played another state or disabled the animator.
            break;
    }
}

} // namespace pindra::engine
