#include "engine/core/RunLocal.h"

#include <utility>

namespace pindra::engine {
namespace {

RunLocalBase* youngest = nullptr;

} // namespace

void RunLocalBase::Enlist() {
    _older = std::exchange(youngest, this);
}

// A destructor may use a value that was cleared already. That enlists it anew, and the loop comes back to it.
void RunLocalBase::ClearAll() {
    while (youngest)
        std::exchange(youngest, youngest->_older)->Clear();
}

} // namespace pindra::engine
