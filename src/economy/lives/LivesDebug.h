/*
 * Holds the lives label between building the panel and enabling it.
 */
#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::economy {

class LivesDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
    void OnEnable() override;

    Ref<Label> _textLives;
};

} // namespace pindra::economy
