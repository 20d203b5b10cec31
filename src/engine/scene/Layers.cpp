/*
 * Numbers layers by their position in one list of names that only grows, so a number, once given,
 * keeps its meaning while that state lives.
 */
#include "engine/scene/Layers.h"

#include "engine/core/RunLocal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pindra::engine::Layers {
namespace {

struct State {
    std::vector<std::string> names{"Default"};
};

RunLocal<State> state;

} // namespace

int Define(std::string_view name) {
    if (Find(name) < 0) {
        if (state->names.size() == Count)
            throw std::length_error("no layer is left for \"" + std::string(name) + "\"");
        // With only "Default" listed, the first new name lands at position 1, which Find then
        // returns.
        state->names.emplace_back(name);
    }
    return Find(name);
}

int Find(std::string_view name) {
    const auto place = std::ranges::find(state->names, name);
    return place == state->names.end() ? -1 : static_cast<int>(place - state->names.begin());
}

} // namespace pindra::engine::Layers
