/*
 * Runs a component's life cycle: `Refresh` compares what should be with the state flags and calls
 * the hooks that are due. All hooks called here go through `Call`, which logs an exception, so a
 * failing hook does not stop the steps after it.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace pindra::engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    // A constructor runs before the object is set, so there only the flag changes.
    if (_object)
        Refresh();
}

Lifetime Component::WhileEnabled() const {
    if (!_isRunning)
        return {};
    if (!_whileEnabled)
        _whileEnabled.emplace();
    return *_whileEnabled;
}

void Component::DestroyComponent() {
    World::Current().Condemn(*this);
}

// Any hook may switch the component or its object again, so each condition is read afresh.
void Component::Refresh() {
    const auto isAwake = [this] { return _object->IsActiveInHierarchy() && !_isDestroyed; };

    if (!_isCreated && isAwake()) {
        // Set before the hook, so that a nested `Refresh` cannot create it twice.
        _isCreated = true;
        Call(&Component::OnCreate);
    }

    const bool shouldRun = _isEnabled && isAwake();
    if (shouldRun == _isRunning)
        return;

    _isRunning = shouldRun;
    if (shouldRun) {
        World::Current().Enlist(*this);
        Call(&Component::OnEnable);
    } else {
        // Ends what hangs on the lifetime before the hook runs. `_isRunning` is already false, so
        // `WhileEnabled` cannot open a new scope meanwhile.
        _whileEnabled.reset();
        Call(&Component::OnDisable);
    }
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Report(error);
    }
}

void Component::Call(void (Component::*hook)(bool), bool value) {
    try {
        (this->*hook)(value);
    } catch (const std::exception& error) {
        Report(error);
    }
}

void Component::ResumeStep(Step step) {
    _ignoredSteps.reset(step);
    // One that is not running is enlisted by `Refresh` when it starts.
    if (_isRunning && !_listedSteps[step])
        World::Current().Enlist(*this);
}

void Component::WatchPose() {
    _isWatchingPose = true;
    _object->_isPoseWatched = true;
}

void Component::Report(const std::exception& error) const {
    // `typeid` of the dereferenced pointer names the derived class.
    Log::Exception(error, fmt::format("{} of \"{}\"", TypeName(typeid(*this)), _object->Name()));
}

} // namespace pindra::engine
