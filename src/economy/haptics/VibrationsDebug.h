#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::economy {

// A button for each type of vibration. The player's switch and the cooldowns apply.
class VibrationsDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
};

} // namespace pindra::economy
