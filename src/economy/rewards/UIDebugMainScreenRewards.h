#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::economy {

// Shows the single-reward popup with a reward of each kind, which is really granted.
class UIDebugMainScreenRewards final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
};

} // namespace pindra::economy
