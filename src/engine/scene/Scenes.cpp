/*
 * Loads and unloads scenes, which are direct children of the world's root built from registered
 * templates. Loaded scenes are found by name among those children, so there is no separate table
 * of them to keep in step. The asynchronous calls condemn scenes and wait for the flush that frees
 * them, and AsyncLoad builds the new scene only after that. The active and persistent scenes are
 * held as references, while the tree owns the objects.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/World.h"

#include <map>

namespace pindra::engine::Scenes {
namespace {

struct State {
    std::map<std::string, Template, std::less<>> templates;
    Ref<SceneObject> active;
    Ref<SceneObject> persistent;
};

RunLocal<State> state;

const Template& TemplateOf(const std::string& name) {
    if (!IsRegistered(name))
        throw std::invalid_argument("there is no scene \"" + name + "\"");
    return state->templates.at(name);
}

std::vector<SceneObject*> LoadedScenes() {
    std::vector<SceneObject*> scenes;
    for (int i = 0; i < All().ChildCount(); ++i) {
        // The persistent holder is also a child of the root, and leaving it out is what spares it
        // from a Replace load.
        if (SceneObject& scene = All().Child(i); &scene != state->persistent.Get())
            scenes.push_back(&scene);
    }
    return scenes;
}

// Takes at least a frame, and ends only after the flush that removes the scenes.
Task<> AsyncDestroy(std::vector<SceneObject*> scenes) {
    // These references go empty once the objects are gone; plain pointers could not show that
    // after the wait.
    const std::vector<Ref<SceneObject>> condemned(scenes.begin(), scenes.end());
    for (SceneObject* const scene : scenes)
        scene->Destroy();
    do
        co_await NextFrame();
    while (std::ranges::any_of(condemned, [](const auto& scene) { return bool(scene); }));
}

} // namespace

void Register(std::string name, Template build) {
    state->templates.insert_or_assign(std::move(name), std::move(build));
}

bool IsRegistered(std::string_view name) {
    return state->templates.contains(name);
}

SceneObject& Load(const std::string& name) {
    return All().Instantiate(name, TemplateOf(name));
}

Task<> AsyncLoad(std::string name, LoadMode mode) {
    // Copied, because Register may overwrite the map's entry during the wait. An unknown name
    // throws here, before any scene is condemned.
    const Template build = TemplateOf(name);
    co_await AsyncDestroy(mode == LoadMode::Replace ? LoadedScenes() : std::vector<SceneObject*>());

    All().Instantiate(name, [&](SceneObject& scene) {
        // Set before the template runs, so that a call to Active from within it gives the new
        // scene.
        if (mode == LoadMode::Replace)
            state->active = scene;
        build(scene);
    });
}

Task<> AsyncUnload(std::string name) {
    if (SceneObject* const scene = All().FindChild(name))
        co_await AsyncDestroy({scene});
}

bool IsLoaded(std::string_view name) {
    return All().FindChild(name) != nullptr;
}

SceneObject& Active() {
    if (state->active)
        return *state->active;
    const auto scenes = LoadedScenes();
    return scenes.empty() ? Persistent() : *scenes.front();
}

void SetActive(std::string_view name) {
    if (!IsLoaded(name))
        throw std::invalid_argument("the scene \"" + std::string(name) + "\" is not loaded");
    state->active = All().FindChild(name);
}

SceneObject& Persistent() {
    if (!state->persistent)
        state->persistent = All().Instantiate("(persistent)", [](SceneObject&) {});
    return *state->persistent;
}

void KeepAcrossLoads(SceneObject& object) {
    object.SetParent(&Persistent());
}

SceneObject& All() {
    return World::Current().Root();
}

} // namespace pindra::engine::Scenes
