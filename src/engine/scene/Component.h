#pragma once

// A piece of behaviour on a scene object, which owns it. Its hooks are called in this order:
//
//   OnCreate       once, when its object is first active; for a template, after the whole subtree is built and wired
//   OnEnable       right after that, and whenever it becomes enabled on an active object again
//   OnStart        once, before its first physics step or frame
//   OnPhysicsStep  before each step of the simulation      }
//   OnFrame        once a frame                            } while it is enabled on an active object
//   OnLateFrame    after tasks, tweens and animations      }
//   OnDisable      when it or its object is switched off, and before it is destroyed
//   OnDestroy      at the flush that ends the frame, if it was ever created
//
// An exception that leaves a hook is logged and the frame goes on. A constructor cannot use `Object()` yet.

#include "engine/async/Wait.h"
#include "engine/core/Ref.h"

#include <bitset>

namespace pindra::engine {

class SceneObject;

class Component : public Trackable {
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    // True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    // An owner that ends at the next `OnDisable`: for subscriptions, routines and tweens begun in `OnEnable`.
    // Outside of that span it has already ended.
    Lifetime WhileEnabled() const;

    // Starts a task that stops when this component is disabled.
    TaskHandle StartRoutine(Task<> routine) const { return std::move(routine).Start(WhileEnabled()); }

    // Removes the component, but not its object, at the end of the frame.
    void DestroyComponent();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // For every created component on an active object. Focus is reported first when it is lost, last when it returns.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    // The object, or one above it, got another parent; the object moved among its siblings. For created components.
    virtual void OnParentChanged() {}
    virtual void OnSiblingIndexChanged() {}

    // Once the object's pose, or that of one above it, changes after its world matrix was last read; so a component
    // that reads `LocalToWorld` after each notice hears of every change. Only for one that asked to be told.
    void WatchPose();
    virtual void OnPoseChanged() {}

    enum Step { PhysicsStep, Frame, LateFrame, StepCount };

    // Leaves the calls of `OnPhysicsStep`, `OnFrame` or `OnLateFrame` until it resumes them: for a component that has
    // nothing to do there for a while, which would cost a call each time all the same.
    void PauseStep(Step step) { _ignoredSteps.set(step); }
    void ResumeStep(Step step);

private:
    friend class SceneObject;
    friend class World;

    // A component that does not override one of these is not called for it again.
    virtual void OnPhysicsStep() { _ignoredSteps.set(PhysicsStep); }
    virtual void OnFrame() { _ignoredSteps.set(Frame); }
    virtual void OnLateFrame() { _ignoredSteps.set(LateFrame); }

    // Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` is due.
    void Refresh();
    void Call(void (Component::*hook)());
    void Call(void (Component::*hook)(bool), bool value);
    void Report(const std::exception& error) const;

    SceneObject* _object = nullptr;
    mutable std::optional<LifetimeScope> _whileEnabled;
    std::bitset<StepCount> _ignoredSteps;
    std::bitset<StepCount> _listedSteps;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
    bool _isDestroyed = false;
    bool _isWatchingPose = false;
};

} // namespace pindra::engine
