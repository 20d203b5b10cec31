/*
 * Drives the life of components: their start, their hooks in each step and their destruction.
 * Enlist puts a component on the start list and on the list of each step that it does not ignore;
 * RunStep starts what is waiting, calls the hook and prunes the list. Condemn only queues, and
 * Flush empties the queues by retiring components, ending lifetimes and then freeing memory. Hooks
 * may change the tree and the lists meanwhile, so the walks use references, indexes or collected
 * copies.
 */
#include "engine/scene/World.h"

#include "engine/async/Tasks.h"
#include "engine/core/RunLocal.h"

namespace pindra::engine {

World::World() {
    // Objects begin inactive in the hierarchy, so the root must be switched on before anything
    // beneath it can become active.
    _root.RefreshActive();
}

World& World::Current() {
    static RunLocal<World> world;
    return *world;
}

void World::Enlist(Component& component) {
    if (!component._isStarted)
        _unstarted.emplace_back(component);

    for (std::size_t step = 0; step < _steps.size(); ++step) {
        // The listed bit prevents a second entry, and so a second call per step, when a component
        // is enlisted again before the list was pruned.
        if (!component._ignoredSteps[step] && !component._listedSteps[step]) {
            component._listedSteps.set(step);
            _steps[step].emplace_back(component);
        }
    }
}

// The lists grow while they are walked, here and below, hence the indexes.
void World::StartComponents() {
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* const component = _unstarted[i].Get();
        // A component that is disabled by now loses its place here but keeps _isStarted false, so
        // a later Enlist queues it again.
        if (component && component->_isRunning && !std::exchange(component->_isStarted, true))
            component->Call(&Component::OnStart);
    }
    _unstarted.clear();
}

void World::RunStep(Component::Step step, void (Component::*hook)()) {
    StartComponents();

    auto& listed = _steps[step];
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Component* const component = listed[i].Get();
        // A component created during this walk is reached but not yet started, so it waits for the
        // next run.
        if (component && component->_isRunning && component->_isStarted)
            component->Call(hook);
    }

    std::erase_if(listed, [step](const Ref<Component>& component) {
        if (!component)
            return true;
        // Clearing the bit along with the entry is what lets Enlist list the component again.
        component->_listedSteps[step] = component->_isRunning && !component->_ignoredSteps[step];
        return !component->_listedSteps[step];
    });
}

void World::Flush() {
    Tasks::StopOrphans();
    while (!_condemnedObjects.empty() || !_condemnedComponents.empty()) {
        // The queue is swapped out first, since hooks may condemn more while it is walked; the
        // outer loop picks those up.
        for (const Ref<Component>& component : std::exchange(_condemnedComponents, {})) {
            if (component)
                DestroyComponent(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(_condemnedObjects, {})) {
            if (object)
                DestroyObject(*object);
        }
    }
}

// All are disabled before the first is destroyed, and all handles stay good until the last hook has returned.
void World::Retire(const std::vector<Component*>& components) {
    for (Component* const component : components) {
        component->_isDestroyed = true;
        component->Refresh();
    }
    for (Component* const component : components) {
        if (std::exchange(component->_isCreated, false))
            component->Call(&Component::OnDestroy);
    }
}

void World::EndLifetimes(SceneObject& object) {
    object.EndLifetime();
    for (const auto& component : object._components)
        component->EndLifetime();
    for (const auto& child : object._children)
        EndLifetimes(*child);
}

void World::DestroyObject(SceneObject& object) {
    // Hooks may add components to the dying subtree; those get their own farewell.
    for (;;) {
        auto components = object.GetComponentsInChildren<Component>(Inactive::Include);
        std::erase_if(components, [](const Component* component) { return component->_isDestroyed; });
        if (components.empty())
            break;
        Retire(components);
    }

    EndLifetimes(object);
    Tasks::StopOrphans(); // While the memory that their locals may point to is still there.
    // The returned owner is dropped at once, which frees the object and its subtree.
    object.LeaveParent();
}

void World::DestroyComponent(Component& component) {
    Retire({&component});
    component.EndLifetime();
    Tasks::StopOrphans();

    auto& siblings = component.Object()._components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Holds the component until the function ends, so its destructor runs when the list no longer
    // has the entry.
    const auto owned = std::move(*place);
    siblings.erase(place);
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* const component : _root.GetComponentsInChildren<Component>()) {
        // An earlier hook in the same walk may have deactivated this one.
        if (component->_isCreated && component->Object().IsActiveInHierarchy())
            call(*component);
    }
}

void World::ReportFocus(bool hasFocus) {
    const auto reportFocus = [&](Component& component) { component.Call(&Component::OnFocus, hasFocus); };
    const auto reportPause = [&](Component& component) { component.Call(&Component::OnPause, !hasFocus); };
    if (hasFocus) {
        // Gaining focus ends the pause first, and losing it reports the focus first, so the two
        // pairs nest.
        Broadcast(reportPause);
        Broadcast(reportFocus);
    } else {
        Broadcast(reportFocus);
        Broadcast(reportPause);
    }
}

// Every scene goes in one sweep, so that a farewell hook finds the others as it would within its own scene.
void World::Shutdown() {
    Broadcast([](Component& component) { component.Call(&Component::OnQuit); });
    Tasks::StopAll();
    Retire(_root.GetComponentsInChildren<Component>(Inactive::Include));
    while (_root.ChildCount() > 0)
        DestroyObject(_root.Child(0));
    Tasks::StopAll();
}

} // namespace pindra::engine
