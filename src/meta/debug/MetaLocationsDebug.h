#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::meta {

// Takes a typed amount of currency or index of the active location.
class MetaLocationsDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
    void OnEnable() override;

    Ref<Label> _textCurrency;
};

// One-tap changes for the meta screen, about the location that is looked at.
class UIDebugMetaLocationsScreen final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
};

} // namespace pindra::meta
