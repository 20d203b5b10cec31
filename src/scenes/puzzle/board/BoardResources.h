#pragma once

#include "gameplay/levels/ResourceManager.h"

namespace pindra::scenes {

// The templates of ropes, shutters, ice and bombs.
gameplay::ResourceManager::Parts BoardResources();

} // namespace pindra::scenes
