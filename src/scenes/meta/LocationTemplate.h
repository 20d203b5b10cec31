#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/Basics.h"

#include <filesystem>

namespace pindra::scenes {

// The layer of all that the locations' camera sees.
int MetaLayer();

// Reads and checks the file; the meshes are made only when the template is used. It builds a `MetaLocationView`.
// Throws `DataError`.
Template LoadLocationTemplate(const std::filesystem::path& file, std::size_t buildingCount);

// The island under clouds that stands in for a location that is still locked.
void BuildLockedLocation(SceneObject& root);

} // namespace pindra::scenes
