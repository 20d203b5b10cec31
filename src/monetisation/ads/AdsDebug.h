#pragma once

#include "framework/debug/DebugSheet.h"

namespace pindra::monetisation {

// Switches the mode in which every ad succeeds without being shown.
class AdsDebug final : public DebugPanel {
private:
    void Build(DebugSheet sheet) override;
    void OnEnable() override { SetSkipAdsText(); }
    void OnClickedSkipAds();
    void SetSkipAdsText() const;

    Ref<Label> _textSkipAds;
};

} // namespace pindra::monetisation
