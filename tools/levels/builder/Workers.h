#pragma once

#include "levels/builder/Plan.h"
#include "levels/builder/Trial.h"

#include <functional>

namespace pindra::levels {

struct Outcome {
    Tally tally;
    std::string error; // Empty for a success.
};

// Works on each recipe in a process of its own, since a process can hold only one game, and on `jobs` at a time.
// `report` runs in this process, as each one ends.
void WorkOnEach(const std::vector<Recipe>& recipes, int jobs, const std::function<Tally(const Recipe&)>& work,
                const std::function<void(const Recipe&, const Outcome&)>& report);

} // namespace pindra::levels
