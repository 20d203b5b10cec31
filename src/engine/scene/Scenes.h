#pragma once

// A scene is a named template whose objects are loaded and unloaded together. The functions here hand out a scene as
// the object that holds its top-level objects.

#include "engine/scene/SceneObject.h"

namespace pindra::engine {

enum class LoadMode { Replace, Add };

namespace Scenes {

void Register(std::string name, Template build);
bool IsRegistered(std::string_view name);

// Builds a scene now, beside those that are loaded. What its template throws reaches the caller.
SceneObject& Load(const std::string& name);

// Builds it on a later frame. With `Replace` the other scenes are gone by then and it becomes the active one.
Task<> AsyncLoad(std::string name, LoadMode mode = LoadMode::Replace);
Task<> AsyncUnload(std::string name);
bool IsLoaded(std::string_view name);

// Where new top-level objects go: the scene that was made active, else the oldest loaded one, else `Persistent`.
SceneObject& Active();
void SetActive(std::string_view name);

// Holds the objects that survive every load.
SceneObject& Persistent();
void KeepAcrossLoads(SceneObject& object);

// The holder of all scenes, for searches: `Scenes::All().GetComponentInChildren<Camera>()`.
SceneObject& All();

} // namespace Scenes
} // namespace pindra::engine
