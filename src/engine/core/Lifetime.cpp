#include "engine/core/Lifetime.h"

#include <vector>

namespace pindra::engine {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations{1}; // Slot 0 is the endless lifetime.
    std::vector<std::uint32_t> freeSlots;
};

// Outlives every run, so that a handle left over from one run cannot come alive in the next.
SlotTable& Slots() {
    [[clang::no_destroy]] static SlotTable table;
    return table;
}

} // namespace

bool Lifetime::IsAlive() const {
    return Slots().generations[_slot] == _generation;
}

Trackable::Trackable() {
    BeginLifetime();
}

Trackable::~Trackable() {
    EndLifetime();
}

void Trackable::BeginLifetime() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    _lifetime = {slot, table.generations[slot]};
}

void Trackable::EndLifetime() {
    if (!_lifetime.IsAlive())
        return;
    SlotTable& table = Slots();
    ++table.generations[_lifetime._slot];
    table.freeSlots.push_back(_lifetime._slot);
}

} // namespace pindra::engine
