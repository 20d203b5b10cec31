#pragma once

#include "engine/scene/SceneObject.h"

#include <array>
#include <vector>

namespace pindra::engine {

// Owns the tree of all scenes and calls the components' hooks. It is the frame loop's; the game uses `Scenes`.
// Within a step, components are called in the order in which they were enabled.
class World {
public:
    World();
    static World& Current();

    // Its children are the scenes.
    SceneObject& Root() { return _root; }

    void StartComponents();
    void StepPhysics() { RunStep(Component::PhysicsStep, &Component::OnPhysicsStep); }
    void StepFrame() { RunStep(Component::Frame, &Component::OnFrame); }
    void StepLateFrame() { RunStep(Component::LateFrame, &Component::OnLateFrame); }

    // Destroys what was condemned, and what the hooks of those condemn in turn.
    void Flush();

    void ReportFocus(bool hasFocus);

    // Tells the components that the run is over and destroys everything.
    void Shutdown();

private:
    friend class Component;
    friend class SceneObject;

    void Enlist(Component& component);
    void Condemn(SceneObject& object) { _condemnedObjects.emplace_back(object); }
    void Condemn(Component& component) { _condemnedComponents.emplace_back(component); }

    void RunStep(Component::Step step, void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& call);
    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    static void Retire(const std::vector<Component*>& components);
    static void EndLifetimes(SceneObject& object);

    SceneObject _root{"World"};
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, Component::StepCount> _steps;
    std::vector<Ref<SceneObject>> _condemnedObjects;
    std::vector<Ref<Component>> _condemnedComponents;
};

} // namespace pindra::engine
