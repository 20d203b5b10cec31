#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::economy {

// Deletes every preference and quits, so that the next start is a new player's.
class PrefsDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
};

// Skips the running level.
class UIDebugGameScreen final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
};

} // namespace pindra::economy
