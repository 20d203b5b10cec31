#pragma once

#include <chrono>

namespace pindra {

namespace engine {

using Seconds = std::chrono::duration<double>;

} // namespace engine

// The engine's vocabulary and duration literals (`250ms`, `0.3s`) are at home in every folder.
using namespace engine;
using namespace std::chrono_literals;

} // namespace pindra
