#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::economy {

// A row for each booster. Its object is a column of its own, which it empties when it is hidden.
class BoostersDebug final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

// Its object is a row.
class BoosterEntryDebug final : public DebugPanel {
public:
    BoosterEntryDebug(std::string boosterId, Sprite icon) : _boosterId(std::move(boosterId)), _icon(icon) {}

private:
    void Build(DebugSheet row) override;
    void OnEnable() override;
    void ShowCount(int count) const;

    std::string _boosterId;
    Sprite _icon;
    Ref<Label> _textCount;
};

} // namespace pindra::economy
