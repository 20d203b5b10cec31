#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/levels/LevelData.h"

#include <filesystem>

namespace pindra::scenes {

// Builds the level, with a `LevelDescriptor` on its root and a physics space of its own. The scene must already hold
// the `ResourceManager`.
Template LevelTemplate(gameplay::LevelData level);

// Throws `DataError` for a file that is no level.
Template LoadLevelTemplate(const std::filesystem::path& file);

} // namespace pindra::scenes
