/*
 * Declares the debug panel for viewing and changing the coin count.
 */
#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::economy {

class CoinsDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
    void OnEnable() override;

    Ref<Label> _textCoins;
};

} // namespace pindra::economy
