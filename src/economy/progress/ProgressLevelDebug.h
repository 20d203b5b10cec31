#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::economy {

// Sets the level that is played next.
class ProgressLevelDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
    void OnEnable() override;

    Ref<Label> _textLevel;
};

} // namespace pindra::economy
